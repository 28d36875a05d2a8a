#include "report/reportdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QSizeF>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace report {

bool isTemplateText(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;
    const qsizetype start = text.indexOf(QLatin1String("<html"), 0, Qt::CaseInsensitive);
    return start >= 0 && text.indexOf(QLatin1String("</html>"), start, Qt::CaseInsensitive) > start;
}

bool loadTemplate(QTextDocument& doc, const QString& fileName)
{
    QFile file(fileName);
    QByteArray bytes;
    if (QFileInfo(fileName).isFile() && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    const bool readable = isTemplateText(bytes);
    doc.clear();
    if (!readable)
        return false;
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    doc.setHtml(QString::fromUtf8(bytes));
    // Keep the pictures as resources of the document itself, so copies of it
    // (page layout, printing, export) show them without the template's folder.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant image = doc.resource(QTextDocument::ImageResource, name);
            if (image.isValid())
                doc.addResource(QTextDocument::ImageResource, name, image);
        }
    return true;
}

namespace {

struct Run {
    int position;
    QString text;
    QTextCharFormat format;
};

// Rewrites one run with `word` replaced, in the run's own format.
void replaceInRun(QTextDocument& doc, const Run& run, const QString& word, const QString& value)
{
    if (!run.text.contains(word))
        return;
    QString text = run.text;
    text.replace(word, value);
    QTextCursor cursor(&doc);
    cursor.setPosition(run.position);
    cursor.setPosition(run.position + int(run.text.size()), QTextCursor::KeepAnchor);
    cursor.insertText(text, run.format);
}

}  // namespace

void ReplaceTextRTF(QTextDocument& doc, const QStringList& Names, const QStringList& Values)
{
    for (int pair = 0; pair < Names.size(); ++pair) {
        const QString& word = Names.at(pair);
        // A word without a value stays in the report as it is.
        if (word.isEmpty() || pair >= Values.size())
            continue;
        const QString& value = Values.at(pair);
        // Runs of every block, table cells at every depth included (they are
        // blocks of the document too); images and other objects carry no text.
        QList<Run> runs;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.isValid() && !fragment.charFormat().isImageFormat())
                    runs << Run{fragment.position(), fragment.text(), fragment.charFormat()};
            }
        // From the end backwards, so that earlier positions stay valid.
        for (auto run = runs.crbegin(); run != runs.crend(); ++run)
            replaceInRun(doc, *run, word, value);
    }
}

QSizeF pictureSize(const QTextImageFormat& format, const QSize& image)
{
    qreal w = format.width(), h = format.height();
    if (w <= 0 && h <= 0) {
        w = image.width();
        h = image.height();
    } else if (w <= 0) {
        w = image.height() > 0 ? h * image.width() / image.height() : 0;
    } else if (h <= 0) {
        h = image.width() > 0 ? w * image.height() / image.width() : 0;
    }
    return {w, h};
}

}  // namespace report
