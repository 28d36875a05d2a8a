#include "rules/messages.h"

#include "text/numtext.h"

namespace rules {

QString messageText(const PageError& error)
{
    switch (error.code) {
    case ErrorCode::EmptyField: return QStringLiteral("Пустые значения полей не допускаются!");
    case ErrorCode::LoadCurrent:
        return QStringLiteral("Допустимая величина снимаемой токовой нагрузки с анодного заземления\r\n"
                              "должна быть не более %1!\r\n"
                              "Рекомендуемая величина снимаемой токовой нагрузки с анодного заземления\r\n"
                              "должна быть не более %2!")
            .arg(numtext::floatToStr(error.allowed), numtext::floatToStr(error.recommended));
    case ErrorCode::CalcFailed:
        // Line feed first, then carriage return: the wording the users know.
        return QStringLiteral("Расчет не выполнен!\n\rУточните исходные данные!");
    case ErrorCode::MissingFile: return QStringLiteral("Не удалось найти файл:\r\n") + escapeControls(error.path);
    case ErrorCode::DamagedFile: return QStringLiteral("Не удалось прочитать файл:\r\n") + escapeControls(error.path);
    case ErrorCode::SaveFailed:
        // The main window's wording; the command line adds the file.
        return error.path.isEmpty() ? QStringLiteral("Не удается завершить сохранение")
                                    : QStringLiteral("Не удается завершить сохранение: ") + escapeControls(error.path);
    case ErrorCode::NoDataFolder:
        return QStringLiteral("Не найдена папка данных программы:\r\n") + escapeControls(error.path)
               + QStringLiteral("\r\nРисунки, справочные сведения и шаблоны отчетов недоступны.");
    }
    return {};
}

QString escapeControls(const QString& text)
{
    const auto hex = [](char16_t code, int digits) {
        return QString::number(code, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
    };
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control)
            shown += QStringLiteral("\\x") + hex(c.unicode(), 2);
        else if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u") + hex(c.unicode(), 4);
        else
            shown += c;
    }
    return shown;
}

}  // namespace rules
