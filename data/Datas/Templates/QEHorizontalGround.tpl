<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Расчет протяженного анодного заземления «Ладарит»-QE</title>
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
<td width="100" valign="middle"><img src="../PreviewIcons/qe.png" width="90" height="64" alt="«Ладарит»-QE"></td>
<td valign="middle">
<h1>Расчет анодного заземления</h1>
<p class="sub">на базе протяженного заземлителя «Ладарит»&#8209;QE в траншее</p>
</td>
</tr>
</table>

<h2>1. Постановка задачи</h2>
<p>Протяженное анодное заземление станции катодной защиты выполняется из гибкого анодного заземлителя «Ладарит»-QE, уложенного горизонтально в траншее вдоль защищаемого сооружения на всю его протяженность и засыпанного местным грунтом. Требуется определить ориентировочное сопротивление растеканию тока с анодного заземления и срок его службы при требуемой токовой нагрузке.</p>
<h2>2. Исходные данные</h2>
<table width="100%" border="1" cellspacing="0" cellpadding="3">
<tr>
<td class="sec" width="78%">Параметр</td>
<td class="sec" width="22%" align="center">Значение</td>
</tr>
<tr>
<td class="k">Модель заземлителя</td>
<td align="center">«Ладарит»-QE</td>
</tr>
<tr>
<td class="k">Тип размещения заземлителя</td>
<td align="center">горизонтальный</td>
</tr>
<tr>
<td class="k">varName4</td>
<td align="center">varNames4</td>
</tr>
<tr>
<td class="k">varName3</td>
<td align="center">varNames3</td>
</tr>
<tr>
<td class="k">varName2</td>
<td align="center">varNames2</td>
</tr>
<tr>
<td class="k">varName1</td>
<td align="center">varNames1</td>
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
<td class="v" align="center">var1</td>
<td align="center">Ом</td>
</tr>
<tr>
<td class="k">Срок службы анодного заземления</td>
<td class="v" align="center">var2</td>
<td align="center">лет</td>
</tr>
<tr>
<td class="k">Допустимая токовая нагрузка заземлителя (0,15 А на 1 м)</td>
<td class="v" align="center">var3</td>
<td align="center">А</td>
</tr>
</table>
<h2>4. Примечания</h2>
<p class="note">1. Расчет ориентировочный: грунт принят однородным с указанным удельным электрическим сопротивлением, влияние соседних подземных сооружений и сезонных изменений сопротивления грунта не учитывается. Сопротивление растеканию выполненного заземления подтверждается измерением после монтажа.</p>
<p class="note">2. Длина заземлителя принята равной протяженности защищаемого сооружения; по требуемой токовой нагрузке она предлагается из расчета 0,15 А на 1 м с округлением вверх.</p>
<p class="note">3. Срок службы пропорционален длине заземлителя и обратно пропорционален токовой нагрузке; при нагрузке 0,15 А на 1 м длины он составляет около 30 лет.</p>
</body>
</html>
