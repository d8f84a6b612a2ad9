#pragma once
// The dev server on loopback HTTP. Routes:
//   POST /call              one call or batch; GET or HEAD /call answers 200 (the reachability probe)
//   POST /log/inputs/TOKEN  one remote-log record, form-encoded
//   GET  /pictures/PATH     a picture from devserver/data/pictures
//   POST /facebook/login    the Facebook stand-in's log-in; GET or POST /graph/PATH its Graph paths

#include "devserver/lib/DevServer.h"
#include "devserver/lib/Facebook.h"

#include <QAbstractHttpServer>

namespace caldmere::devserver {

class HttpFront : public QAbstractHttpServer {
public:
    explicit HttpFront(DevServer& server) : server_(server) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void answerCall(const QHttpServerRequest& request, QTcpSocket* socket);
    void takeLog(const QHttpServerRequest& request, QTcpSocket* socket, const QString& token);
    void answerFacebook(const QHttpServerRequest& request, QTcpSocket* socket, const facebook::Answer& answer);
    void servePicture(const QHttpServerRequest& request, QTcpSocket* socket, const QString& path);

    DevServer& server_;
};

}  // namespace caldmere::devserver
