/*
 * Builds a multipart/form-data body from variables and files and posts it. A synchronous load
 * builds the body in one go and sends it; an asynchronous one copies the files in timed blocks,
 * raises progress and completion, and then waits for startLoad to send. Changing a variable or
 * file clears the prepared mark, so a stale body is not sent by startLoad. Timers and replies hold
 * weak pointers, so the loader must be owned by a shared_ptr for them to reach it.
 */
#include "features/friends/util/MultipartURLLoader.h"

#include <QRandomGenerator>

namespace caldmere {

namespace {
const QByteArray CRLF = QByteArrayLiteral("\r\n");

// The structure's own texts go one byte per character.
QByteArray latin(const QString& text) {
    // Keeps the low eight bits of each character: "é" (U+00E9) becomes the byte E9. Names and
    // types passed here should stay within Latin-1, while values and file names are written as
    // UTF-8 elsewhere.
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) out.append(char(c.unicode() & 0xFF));
    return out;
}
}  // namespace

MultipartURLLoader::MultipartURLLoader(std::shared_ptr<Http> http, std::shared_ptr<Clock> clock)
    : http_(std::move(http)), clock_(std::move(clock)) {}

MultipartURLLoader::~MultipartURLLoader() { cancelBlock(); }

const QString& MultipartURLLoader::getBoundary() {
    // Made on first use and then kept, because the body's separators and the Content-Type header
    // must carry the same text.
    if (boundary_.isEmpty()) {
        // Lower-case letters from "a" to "y".
        for (int i = 0; i < 32; ++i) boundary_.append(QChar(97 + int(QRandomGenerator::global()->bounded(25))));
    }
    return boundary_;
}

void MultipartURLLoader::addVariable(const QString& name, const QString& value) {
    // A repeated name keeps its first position and takes the new value, so the body holds one part
    // per name, in order of first addition.
    if (!variables_.count(name)) variableNames_.append(name);
    variables_[name] = value;
    prepared_ = false;
}

void MultipartURLLoader::addFile(const QByteArray& bytes, const QString& fileName, const QString& dataField,
                                 const QString& contentType) {
    // Files are keyed by file name, not by data field. Two files with the same name are one part,
    // even when their fields differ.
    auto found = files_.find(fileName);
    if (found == files_.end()) {
        fileNames_.append(fileName);
        files_[fileName] = FilePart{bytes, fileName, dataField, contentType};
        totalFileSize_ += quint32(bytes.size());
    } else {
        // The part keeps its place and takes the new bytes and types.
        totalFileSize_ = totalFileSize_ - quint32(found->second.bytes.size()) + quint32(bytes.size());
        // The total follows the replacement: with 300 bytes in all, swapping a 100-byte file for
        // one of 40 gives 300 - 100 + 40 = 240.
        found->second = FilePart{bytes, fileName, dataField, contentType};
    }
    prepared_ = false;
}

void MultipartURLLoader::clearVariables() {
    variableNames_.clear();
    variables_.clear();
    prepared_ = false;
}

void MultipartURLLoader::clearFiles() {
    fileNames_.clear();
    files_.clear();
    totalFileSize_ = 0;
    prepared_ = false;
}

// An unknown name returns the error text and leaves the current format as it was; an empty string
// means success.
QString MultipartURLLoader::setDataFormat(const QString& format) {
    if (format == QLatin1String("binary"))
        dataFormat_ = DataFormat::Binary;
    else if (format == QLatin1String("text"))
        dataFormat_ = DataFormat::Text;
    else if (format == QLatin1String("variables"))
        dataFormat_ = DataFormat::Variables;
    else
        return ILLEGAL_FORMAT;
    return {};
}

void MultipartURLLoader::writeVariables(QByteArray& out) {
    const QByteArray boundary = latin(getBoundary());
    for (const QString& name : variableNames_) {
        out += "--" + boundary + CRLF;
        out += "Content-Disposition: form-data; name=\"" + latin(name) + "\"" + CRLF + CRLF;
        out += variables_[name].toUtf8() + CRLF;
    }
}

// Writes two parts' worth of text: a complete "Filename" field, then the header of the file part
// itself. The blank line at the end must be directly followed by the file's bytes.
void MultipartURLLoader::writeFileHead(QByteArray& out, const FilePart& file) {
    const QByteArray boundary = latin(getBoundary());
    out += "--" + boundary + CRLF;
    out += QByteArrayLiteral("Content-Disposition: form-data; name=\"Filename\"") + CRLF + CRLF;
    out += file.fileName.toUtf8() + CRLF;
    out += "--" + boundary + CRLF;
    out += "Content-Disposition: form-data; name=\"" + latin(file.dataField) + "\"; filename=\"" +
           file.fileName.toUtf8() + "\"" + CRLF;
    out += "Content-Type: " + latin(file.contentType) + CRLF + CRLF;
}

void MultipartURLLoader::writeClosing(QByteArray& out, bool withFiles) {
    const QByteArray boundary = latin(getBoundary());
    // File bytes end without a line break, so the separator after the last one begins with CRLF.
    // Variables already end with one, which is why the branch without files adds none.
    if (withFiles) {
        out += CRLF + "--" + boundary + CRLF;
        out += QByteArrayLiteral("Content-Disposition: form-data; name=\"Upload\"") + CRLF + CRLF;
        out += QByteArrayLiteral("Submit Query") + CRLF;
    }
    out += "--" + boundary + "--";
}

QByteArray MultipartURLLoader::buildBody() {
    QByteArray out;
    writeVariables(out);
    for (int i = 0; i < fileNames_.size(); ++i) {
        const FilePart& file = files_[fileNames_[i]];
        writeFileHead(out, file);
        out += file.bytes;
        if (i + 1 < fileNames_.size()) out += CRLF;
    }
    writeClosing(out, !fileNames_.isEmpty());
    return out;
}

// An empty return means accepted, not sent. An asynchronous load whose data is not prepared merely
// starts the preparation, and the caller sends with startLoad once DATA_PREPARE_COMPLETE has been
// raised.
QString MultipartURLLoader::load(const QString& path, bool async) {
    if (path.isEmpty()) return NO_PATH;
    path_ = path;
    async_ = async;
    if (!async) {
        body_ = buildBody();
        prepared_ = true;
        send();
    } else if (prepared_) {
        send();
    } else {
        startPreparation();
    }
    return {};
}

QString MultipartURLLoader::startLoad() {
    if (path_.isEmpty() || !async_) return NOT_ASYNC;
    if (!prepared_) return NOT_PREPARED;
    send();
    return {};
}

void MultipartURLLoader::prepareData() { startPreparation(); }

void MultipartURLLoader::startPreparation() {
    // A block still scheduled from an earlier preparation would append its bytes to the new body,
    // so it is cancelled before the body is cleared.
    cancelBlock();
    body_.clear();
    writeVariables(body_);
    filePointer_ = 0;
    writtenCount_ = 0;
    prepared_ = false;
    if (fileNames_.isEmpty()) {
        writeClosing(body_, false);
        prepared_ = true;
        raise(MultipartURLLoaderEvent::DATA_PREPARE_COMPLETE);
        return;
    }
    prepareFile();
}

void MultipartURLLoader::prepareFile() {
    writeFileHead(body_, files_[fileNames_[int(filePointer_)]]);
    // The pointer moves on before the blocks are written, so writeBlock finds the current file at
    // filePointer_ - 1 and compares filePointer_ itself with the count to see whether another
    // follows.
    ++filePointer_;
    std::weak_ptr<MultipartURLLoader> weak = weak_from_this();
    pendingBlock_ = clock_->after(BLOCK_DELAY_MS, [weak] {
        if (auto self = weak.lock()) self->writeBlock(0);
    });
}

void MultipartURLLoader::writeBlock(quint32 offset) {
    const FilePart& file = files_[fileNames_[int(filePointer_ - 1)]];
    const quint32 size = quint32(file.bytes.size());
    const quint32 length = std::min(BLOCK_SIZE, size - offset);
    body_.append(file.bytes.constData() + offset, length);
    // Ends the file on a short block or when its end is reached exactly, so a length that is a
    // whole multiple of the block size needs no extra empty round. An empty file ends at once with
    // length 0.
    if (length < BLOCK_SIZE || offset + length >= size) {
        if (filePointer_ < quint32(fileNames_.size())) {
            body_ += CRLF;
            prepareFile();
        } else {
            finishPreparation();
        }
        return;
    }
    // Only blocks with more of the same file to come are counted and raised. A file of two and a
    // half blocks gives two progress events, and finishPreparation then raises the full total.
    writtenCount_ += length;
    raise(MultipartURLLoaderEvent::DATA_PREPARE_PROGRESS, writtenCount_, totalFileSize_);
    std::weak_ptr<MultipartURLLoader> weak = weak_from_this();
    const quint32 next = offset + length;
    pendingBlock_ = clock_->after(BLOCK_DELAY_MS, [weak, next] {
        if (auto self = weak.lock()) self->writeBlock(next);
    });
}

void MultipartURLLoader::finishPreparation() {
    writeClosing(body_, true);
    // Set before the events are raised, so a listener may call startLoad from within
    // DATA_PREPARE_COMPLETE.
    prepared_ = true;
    raise(MultipartURLLoaderEvent::DATA_PREPARE_PROGRESS, totalFileSize_, totalFileSize_);
    raise(MultipartURLLoaderEvent::DATA_PREPARE_COMPLETE);
}

void MultipartURLLoader::raise(const QString& type, quint32 written, quint32 total) {
    if (listeners.prepare) listeners.prepare(MultipartURLLoaderEvent{type, written, total});
}

void MultipartURLLoader::send() {
    if (!http_) return;
    HttpRequest request;
    request.url = QUrl(path_);
    request.method = "POST";
    request.contentType = "multipart/form-data; boundary=" + latin(getBoundary());
    request.headers = requestHeaders;
    request.body = body_;
    // Each send takes a new number, and a reply bearing an older one is ignored. A second send or
    // close() thus silences the earlier request's listeners.
    const int ticket = ++requestTicket_;
    std::weak_ptr<MultipartURLLoader> weak = weak_from_this();
    http_->send(request, [weak, ticket](const HttpReply& reply) {
        auto self = weak.lock();
        if (!self || self->requestTicket_ != ticket) return;
        self->reply_ = reply.body;
        // The status is heard before the outcome, and a status of 0, where no HTTP status is
        // present, is not reported.
        if (reply.status && self->listeners.httpStatus) self->listeners.httpStatus(reply.status);
        // A refusal by the Graph API is an input/output error, as any failed transfer.
        if (reply.error == HttpReply::Error::Security) {
            if (self->listeners.securityError) self->listeners.securityError(reply);
        } else if (!reply.ok() || reply.status >= 400) {
            if (self->listeners.ioError) self->listeners.ioError(reply);
        } else if (self->listeners.complete) {
            self->listeners.complete(reply);
        }
    });
}

void MultipartURLLoader::cancelBlock() { pendingBlock_.cancel(); }

// Does not stop the transfer; it makes the pending reply's ticket outdated, so its listeners stay
// silent.
void MultipartURLLoader::close() { ++requestTicket_; }

// Leaves the loader unable to send, since http_ is released and send() then returns at once.
// Dropping the listeners also frees whatever their callbacks hold.
void MultipartURLLoader::dispose() {
    cancelBlock();
    close();
    listeners = {};
    http_.reset();
    boundary_.clear();
    clearVariables();
    clearFiles();
    requestHeaders.clear();
    body_.clear();
}

}  // namespace caldmere
