#include "report/htmlwriter.h"
#include "report/reportdocument.h"

#include "report/safesave.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace report {

namespace {

QImage imageOf(const QVariant& resource)
{
    if (resource.typeId() == QMetaType::QImage)
        return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.typeId() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    return {};
}

struct Picture {
    int position;
    int length;
    QTextImageFormat format;
};

// The pictures written so far; removed again when the save fails.
class WrittenFiles {
public:
    ~WrittenFiles()
    {
        if (!kept_)
            for (const QString& name : names_)
                QFile::remove(name);
    }
    void add(const QString& name) { names_ << name; }
    void keep() { kept_ = true; }

private:
    QStringList names_;
    bool kept_ = false;
};

}  // namespace

bool writeHtml(const QTextDocument& doc, const QString& fileName, const QString& title, const QString& imagePrefix,
               int options)
{
    const QDir folder = QFileInfo(fileName).absoluteDir();
    if (!folder.exists())
        return false;
    std::unique_ptr<QTextDocument> copy(doc.clone());
    QList<Picture> pictures;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                pictures.append({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
        }

    WrittenFiles written;
    QHash<QString, QString> fileOf;  // picture name in the document -> file written
    int number = 1;
    QTextCursor cursor(copy.get());
    for (const Picture& picture : pictures) {
        const QString name = picture.format.name();
        const QImage image = imageOf(doc.resource(QTextDocument::ImageResource, QUrl(name)));
        if (image.isNull())
            continue;  // nothing to write; the tag keeps its reference
        if (!fileOf.contains(name)) {
            QString file;
            do
                file = imagePrefix + QString::number(number++) + QStringLiteral(".png");
            while (QFileInfo::exists(folder.filePath(file)));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, "PNG") || !saveFileSafely(folder.filePath(file), png))
                return false;
            written.add(folder.filePath(file));
            fileOf.insert(name, file);
        }
        QTextImageFormat format = picture.format;
        format.setName(fileOf.value(name));
        if (options & HtmlImageSizes) {
            const QSizeF size = pictureSize(format, image.size());
            format.setWidth(qRound(size.width()));
            format.setHeight(qRound(size.height()));
        }
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }

    // The title of the template gives way to the one asked for.
    copy->setMetaInformation(QTextDocument::DocumentTitle, QString());
    QString html = copy->toHtml();
    const QString head = QStringLiteral("<head>");
    const qsizetype at = html.indexOf(head, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    QString meta;
    if (!html.contains(QStringLiteral("charset"), Qt::CaseInsensitive))
        meta = QStringLiteral("<meta charset=\"utf-8\" />");
    html.insert(at + head.size(),
                meta + QStringLiteral("<title>") + title.toHtmlEscaped() + QStringLiteral("</title>"));
    if (!saveFileSafely(fileName, html.toUtf8()))
        return false;
    written.keep();
    return true;
}

}  // namespace report
