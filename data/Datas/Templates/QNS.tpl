<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Расчет анодного заземления «Ладарит»-QN</title>
<style type="text/css">
body { font-family: Arial, "Liberation Sans", "DejaVu Sans", sans-serif; font-size: 10pt; color: #000000; }
h1 { font-size: 16pt; font-weight: bold; color: #0a3a8c; margin-top: 0px; margin-bottom: 2px; }
h2 { font-size: 12pt; font-weight: bold; color: #0a3a8c; margin-top: 10px; margin-bottom: 3px; }
p { margin-top: 2px; margin-bottom: 5px; }
p.sub { font-size: 11pt; margin-top: 0px; margin-bottom: 0px; }
p.note { font-size: 9pt; color: #333333; margin-top: 1px; margin-bottom: 3px; }
td.sec { background-color: #dde5ef; font-weight: bold; }
td.k { background-color: #f4f6f9; }
td.v { font-weight: bold; }
</style>
</head>
<body>
<table width="100%" border="0" cellspacing="0" cellpadding="6" bgcolor="#eef3fa">
<tr>
<td width="100" valign="middle"><img src="../PreviewIcons/qns.png" width="90" height="64" alt="«Ладарит»-QN"></td>
<td valign="middle">
<h1>Расчет анодного заземления</h1>
<p class="sub">на базе магнетитовых анодных заземлителей «Ладарит»&#8209;QN</p>
</td>
</tr>
</table>

<h2>1. Постановка задачи</h2>
<p>Анодное заземление станции катодной защиты выполняется из магнетитовых анодных заземлителей «Ладарит»-QN, установленных в ряд вертикально в скважинах или горизонтально в траншее с засыпкой местным грунтом; установка заземлителей — varName1. Требуется определить ориентировочное сопротивление растеканию тока с анодного заземления, срок его службы при заданной токовой нагрузке и габаритную длину заземления.</p>
<h2>2. Исходные данные</h2>
<table width="100%" border="1" cellspacing="0" cellpadding="3">
<tr>
<td class="sec" width="78%">Параметр</td>
<td class="sec" width="22%" align="center">Значение</td>
</tr>
<tr>
<td class="k">Модель заземлителя</td>
<td align="center">«Ладарит»-QN</td>
</tr>
<tr>
<td class="k">Тип размещения заземлителей</td>
<td align="center">varName1</td>
</tr>
<tr>
<td class="k">Засыпка заземлителей</td>
<td align="center">местный грунт</td>
</tr>
<tr>
<td class="k">varName3</td>
<td align="center">varName8</td>
</tr>
<tr>
<td class="k">varName2</td>
<td align="center">varName7</td>
</tr>
<tr>
<td class="k">varName4</td>
<td align="center">varNames1</td>
</tr>
<tr>
<td class="k">varName5</td>
<td align="center">varNames2</td>
</tr>
<tr>
<td class="k">varName6</td>
<td align="center">varNames3</td>
</tr>
</table>
<h2>3. Результаты расчета</h2>
<table width="100%" border="1" cellspacing="0" cellpadding="3">
<tr>
<td class="sec" width="64%">Показатель</td>
<td class="sec" width="18%" align="center">Значение</td>
<td class="sec" width="18%" align="center">Единица</td>
</tr>
<tr>
<td class="k">Сопротивление растеканию тока с анодного заземления</td>
<td class="v" align="center">varNames4</td>
<td align="center">Ом</td>
</tr>
<tr>
<td class="k">Срок службы анодного заземления</td>
<td class="v" align="center">varNames5</td>
<td align="center">лет</td>
</tr>
<tr>
<td class="k">Габаритная длина анодного заземления</td>
<td class="v" align="center">varNames6</td>
<td align="center">м</td>
</tr>
</table>
<h2>4. Примечания</h2>
<p class="note">1. Расчет ориентировочный: грунт принят однородным с указанным удельным электрическим сопротивлением, влияние соседних подземных сооружений и сезонных изменений сопротивления грунта не учитывается. Сопротивление растеканию выполненного заземления подтверждается измерением после монтажа.</p>
<p class="note">2. Срок службы определен для постоянной токовой нагрузки, указанной в исходных данных; при работе станции с большим током он сокращается.</p>
<p class="note">3. Габаритная длина округлена в большую сторону до 0,5 м; она включает длину заземлителей и расстояния между ними.</p>
<p class="note">4. Заземлители засыпаются местным грунтом без камней и строительного мусора с послойным уплотнением; засыпка коксо-минеральным активатором снизила бы сопротивление растеканию и продлила срок службы.</p>
</body>
</html>
