#pragma once
// The reward of one watched video: the tokens it earns. The reward command sets the player's own
// rate over what the network reported.

#include <QObject>

namespace caldmere {

class RewardVideoVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 tokens READ tokens WRITE setTokens NOTIFY tokensChanged)
public:
    explicit RewardVideoVO(qint32 tokens = 0) : tokens_(tokens) {}
    qint32 tokens() const { return tokens_; }
    void setTokens(qint32 tokens) {
        if (tokens == tokens_) return;
        tokens_ = tokens;
        Q_EMIT tokensChanged();
    }

Q_SIGNALS:
    void tokensChanged();

private:
    qint32 tokens_ = 0;
};

}  // namespace caldmere
