#pragma once
// Sends form variables and files as one multipart/form-data POST. The body is built at once, or
// prepared in steps of one 64 KB block of file bytes every 10 ms, with progress, so that a big
// file never holds the thread for long. Misuse answers with its error text instead of sending.

#include "platform/Clock.h"
#include "platform/Http.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace caldmere {

struct MultipartURLLoaderEvent {
    static inline const QString DATA_PREPARE_PROGRESS = QStringLiteral("dataPrepareProgress");
    static inline const QString DATA_PREPARE_COMPLETE = QStringLiteral("dataPrepareComplete");
    QString type;
    quint32 bytesWritten = 0;
    quint32 bytesTotal = 0;
};

class MultipartURLLoader : public std::enable_shared_from_this<MultipartURLLoader> {
public:
    static constexpr quint32 BLOCK_SIZE = 64 * 1024;
    static constexpr qint64 BLOCK_DELAY_MS = 10;

    static inline const QString NO_PATH = QStringLiteral("You cant load without specifing PATH");
    static inline const QString NOT_ASYNC = QStringLiteral("You can use this method only if loading asynchronous.");
    static inline const QString NOT_PREPARED =
        QStringLiteral("You should prepare data before sending when using asynchronous.");
    static inline const QString ILLEGAL_FORMAT = QStringLiteral("Illegal URLLoader Data Format");

    enum class DataFormat { Binary, Text, Variables };

    struct FilePart {
        QByteArray bytes;
        QString fileName;
        QString dataField = QStringLiteral("Filedata");
        QString contentType = QStringLiteral("application/octet-stream");
    };

    // What the loader tells: its preparation's events, and the web request's status and outcome.
    struct Listeners {
        std::function<void(const MultipartURLLoaderEvent&)> prepare;
        std::function<void(int)> httpStatus;
        std::function<void(const HttpReply&)> complete;
        std::function<void(const HttpReply&)> ioError;
        std::function<void(const HttpReply&)> securityError;
    };

    MultipartURLLoader(std::shared_ptr<Http> http, std::shared_ptr<Clock> clock);
    ~MultipartURLLoader();

    Listeners listeners;
    QList<QPair<QByteArray, QByteArray>> requestHeaders;

    void addVariable(const QString& name, const QString& value = QStringLiteral(""));
    void addFile(const QByteArray& bytes, const QString& fileName,
                 const QString& dataField = QStringLiteral("Filedata"),
                 const QString& contentType = QStringLiteral("application/octet-stream"));
    void clearVariables();
    void clearFiles();

    // An empty text when it went, else the error.
    QString load(const QString& path, bool async = false);
    QString startLoad();
    void prepareData();
    void close();
    void dispose();

    const QString& getBoundary();
    bool ASYNC() const { return async_; }
    bool PREPARED() const { return prepared_; }
    const QByteArray& body() const { return body_; }
    // The last reply of the web request.
    const QByteArray& data() const { return reply_; }
    DataFormat dataFormat() const { return dataFormat_; }
    // "binary", "text" or "variables".
    QString setDataFormat(const QString& format);
    quint32 totalFileSize() const { return totalFileSize_; }

    // The whole body at once.
    QByteArray buildBody();

private:
    void writeVariables(QByteArray& out);
    void writeFileHead(QByteArray& out, const FilePart& file);
    void writeClosing(QByteArray& out, bool withFiles);
    void startPreparation();
    void prepareFile();
    void writeBlock(quint32 offset);
    void finishPreparation();
    void send();
    void cancelBlock();
    void raise(const QString& type, quint32 written = 0, quint32 total = 0);

    std::shared_ptr<Http> http_;
    std::shared_ptr<Clock> clock_;
    QString boundary_;
    QStringList variableNames_;
    std::map<QString, QString> variables_;
    QStringList fileNames_;
    std::map<QString, FilePart> files_;
    bool async_ = false;
    bool prepared_ = false;
    QString path_;
    QByteArray body_;
    quint32 totalFileSize_ = 0;
    quint32 writtenCount_ = 0;
    quint32 filePointer_ = 0;
    Timer pendingBlock_;
    QByteArray reply_;
    DataFormat dataFormat_ = DataFormat::Text;
    // Answers to a request of a closed or disposed loader are not passed on.
    int requestTicket_ = 0;
};

}  // namespace caldmere
