#pragma once
// A tab of a tab row. A press on a tab that is not selected plays the tab click and sends
// "userSelect"; the view that holds the row then selects it and clears the others. A selected tab
// is disabled and shows frame 3, an unselected one frame 1.
//
//     BTabButton { objectName: "coinsTab"; linkageName: "BTab"; label: qsTr("Coins") }

#include "ui/buttons/UIButton.h"

namespace caldmere {

class BTabButton : public UIButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectionChange)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    static inline const QString USER_SELECT = QStringLiteral("userSelect");
    static inline const QString SELECTION_CHANGE = QStringLiteral("selectionChange");
    static inline const QString TAB_CLICK = QStringLiteral("Tab_Click_1");

    explicit BTabButton(QQuickItem* parent = nullptr);

    QUrl skinClass() const override;
    int restingFrame() const override { return selected_ ? 3 : 1; }

    bool selected() const { return selected_; }
    void setSelected(bool on);
    // The text the tab's label shows.
    const QString& label() const { return label_; }
    void setLabel(const QString& label);

Q_SIGNALS:
    void selectionChange();
    void userSelect();
    void labelChanged();

protected:
    void pointerPress() override;
    void pointerRelease() override {}
    void pointerEnter() override {}
    void pointerLeave() override {}
    bool showsHover() const override { return false; }

private:
    bool selected_ = false;
    QString label_;
};

}  // namespace caldmere
