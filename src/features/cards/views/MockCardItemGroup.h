#pragma once
// The developer card panel's form for one card square: a cell view showing a square record of its
// own, and the values the form writes into that record.

#include <QPointer>
#include <QQuickItem>
#include <memory>

namespace caldmere {

class CardNumberVO;
class CardNumberItemRenderer;

class MockCardItemGroup : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY formChanged)
    Q_PROPERTY(int xp READ xp WRITE setXp NOTIFY formChanged)
    Q_PROPERTY(int coins READ coins WRITE setCoins NOTIFY formChanged)
    Q_PROPERTY(bool daubed READ daubed WRITE setDaubed NOTIFY formChanged)
    Q_PROPERTY(bool valid READ valid WRITE setValid NOTIFY formChanged)
    // The picked power-up kind; -1 (none) at creation.
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY formChanged)
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
public:
    explicit MockCardItemGroup(QQuickItem* parent = nullptr);
    ~MockCardItemGroup() override;

    int number() const { return number_; }
    void setNumber(int value) { set(number_, value); }
    int xp() const { return xp_; }
    void setXp(int value) { set(xp_, value); }
    int coins() const { return coins_; }
    void setCoins(int value) { set(coins_, value); }
    bool daubed() const { return daubed_; }
    void setDaubed(bool value) { set(daubed_, value); }
    bool valid() const { return valid_; }
    void setValid(bool value) { set(valid_, value); }
    int kind() const { return kind_; }
    void setKind(int value) { set(kind_, value); }
    // The picker's choices: none, then the power-up kinds 0 to 6 of the bingo power-ups.
    static QVariantList kinds();

    const std::shared_ptr<CardNumberVO>& cell() const { return cell_; }

    // Copies the form into the square record and lets the cell view redraw it.
    Q_INVOKABLE void syncButton();
    // The square record and the cell view back to new, and the record handed over again.
    Q_INVOKABLE void resetButton();
    Q_INVOKABLE void clickButton() {}
    // The form's steppers ("number", "xp", "coins") and its picker, which goes round its choices.
    Q_INVOKABLE void stepBy(const QString& field, int delta);
    Q_INVOKABLE void nextKind();

Q_SIGNALS:
    void formChanged();

protected:
    void componentComplete() override;

private:
    template <class T>
    void set(T& field, T value) {
        if (field == value) return;
        field = value;
        Q_EMIT formChanged();
    }
    CardNumberItemRenderer* renderer() const;

    std::shared_ptr<CardNumberVO> cell_;
    int number_ = -1;
    int xp_ = 0;
    int coins_ = 0;
    bool daubed_ = false;
    bool valid_ = false;
    int kind_ = -1;
};

}  // namespace caldmere
