#pragma once
// A named group of remote data packages, such as the collection items of one city ("Collection"
// and the city's id). The group's addresses are requested together (process) or one by one
// (requestItem) through one content cache shared by every group; each loaded item is announced on
// the group's own bus as a SWFLoadEvent typed with its address. What is downloaded is data only: an
// item that is a picture is logged and dropped, anything else that is not a data package is an
// error.

#include "assets/cache/ContentCache.h"
#include "framework/Bus.h"
#include "platform/Clock.h"

#include <QHash>
#include <QStringList>

namespace caldmere {

class RemoteSWFLoader {
public:
    static inline const QString COLLECTIONS_PREFIX = QStringLiteral("Collection");

    // Events of the group's bus besides the items' own.
    static inline const QString PROGRESS = QStringLiteral("progress");  // data: GroupProgress
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");              // data: the error text
    static inline const QString SECURITY_ERROR = QStringLiteral("securityError");  // data: the error text
    struct GroupProgress {
        int loaded = 0;
        int total = 0;
    };

    // Throws std::invalid_argument for an empty name. With `autoStart` and addresses, the group is
    // processed 10 ms later.
    explicit RemoteSWFLoader(const QString& groupName, bool autoStart = false, const QStringList& urls = {});
    RemoteSWFLoader(const RemoteSWFLoader&) = delete;
    RemoteSWFLoader& operator=(const RemoteSWFLoader&) = delete;

    // The loader of the group, made on first request; none for an empty name.
    static RemoteSWFLoader* getInstanceFor(const QString& groupName);
    // The cache every group loads through: 400 entries, two downloads at once.
    static ContentCache& cache();

    const QString& groupName() const { return groupName_; }
    void setGroupUrls(const QStringList& urls);
    const QStringList& groupUrls() const { return urls_; }
    bool isFullyLoaded() const { return fullyLoaded_; }
    int loadCount() const { return loadCount_; }

    // Adds the address when the group lacks it and requests it at once.
    void requestItem(const QString& url);
    // Requests every address of the group in order, once.
    void process();
    void processDeferred(qint64 delayMs);

    Bus& events() { return events_; }

private:
    void request(const QString& url);
    void completed(ContentRequestPtr request);
    void finishItem(const ContentInfo& content, const QString& url, bool count);
    void failed(ContentRequestPtr request, const QString& type, const QString& error);

    QString groupName_;
    QStringList urls_;
    bool active_ = false;
    bool deferred_ = false;
    int loadCount_ = 0;
    bool fullyLoaded_ = false;
    QHash<ContentRequest*, std::pair<ContentRequestPtr, QString>> pending_;
    std::shared_ptr<Clock> clock_;
    Timer start_;
    Bus events_;
};

}  // namespace caldmere
