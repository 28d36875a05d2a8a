<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Расчет глубинного анодного заземления «Ладарит»-QFCD</title>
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
<td width="100" valign="middle"><img src="../PreviewIcons/qfcd.png" width="90" height="64" alt="«Ладарит»-QFCD"></td>
<td valign="middle">
<h1>Расчет анодного заземления</h1>
<p class="sub">на базе комплектных глубинных ферросилидовых заземлителей «Ладарит»&#8209;QFCD</p>
</td>
</tr>
</table>

<h2>1. Постановка задачи</h2>
<p>Глубинное анодное заземление станции катодной защиты выполняется из комплектных глубинных ферросилидовых заземлителей «Ладарит»-QFCD, установленных в вертикальных скважинах поля анодного заземления; ствол скважины после установки гирлянды засыпается местным грунтом или буровым шламом. Требуется определить ориентировочное сопротивление растеканию тока с анодного заземления, срок его службы при заданной токовой нагрузке и длину поля анодного заземления.</p>
<h2>2. Исходные данные</h2>
<table width="100%" border="1" cellspacing="0" cellpadding="3">
<tr>
<td class="sec" width="78%">Параметр</td>
<td class="sec" width="22%" align="center">Значение</td>
</tr>
<tr>
<td class="k">Модель заземлителя</td>
<td align="center">«Ладарит»-QFCD</td>
</tr>
<tr>
<td class="k">Засыпка анодов в скважине</td>
<td align="center">местный грунт</td>
</tr>
<tr>
<td class="k">varName2</td>
<td align="center">varNames2</td>
</tr>
<tr>
<td class="k">varName1</td>
<td align="center">varNames1</td>
</tr>
<tr>
<td class="k">varName3</td>
<td align="center">varNames3</td>
</tr>
<tr>
<td class="k">varName4</td>
<td align="center">varNames4</td>
</tr>
<tr>
<td class="k">varName6</td>
<td align="center">varNames6</td>
</tr>
<tr>
<td class="k">varName5</td>
<td align="center">varNames5</td>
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
<td class="v" align="center">varNames7</td>
<td align="center">Ом</td>
</tr>
<tr>
<td class="k">Срок службы анодного заземления</td>
<td class="v" align="center">varNames8</td>
<td align="center">лет</td>
</tr>
<tr>
<td class="k">Длина поля анодного заземления</td>
<td class="v" align="center">varNames9</td>
<td align="center">м</td>
</tr>
</table>
<h2>4. Примечания</h2>
<p class="note">1. Расчет ориентировочный: грунт по всей глубине скважины принят однородным со средним удельным электрическим сопротивлением. Сопротивление растеканию выполненного заземления подтверждается измерением после монтажа.</p>
<p class="note">2. Срок службы определен для постоянной токовой нагрузки, указанной в исходных данных; при работе станции с большим током он сокращается.</p>
<p class="note">3. Длина поля округлена в большую сторону до 0,5 м. При одной скважине расстояние между скважинами и длина поля не определяются и обозначены прочерком.</p>
<p class="note">4. Коксо-минеральный активатор входит в состав комплектного заземлителя; засыпка ствола скважины активатором не требуется.</p>
</body>
</html>
