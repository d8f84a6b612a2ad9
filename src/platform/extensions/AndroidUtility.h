#pragma once
// The Android utility extension's report of the soft keyboard in use: a record whose
// "PACKAGE_NAME" holds the keyboard's package name. Where the extension is absent, as on the
// desktop, the record is empty; the stand-in's record can be set, as a device's would read.

#include <QVariantMap>

namespace caldmere {

class AndroidUtility {
public:
    static inline const QString PACKAGE_NAME = QStringLiteral("PACKAGE_NAME");
    // The keyboard whose e-mail layout the popups ask for.
    static inline const QString GOOGLE_KEYBOARD = QStringLiteral("com.google.android.inputmethod.latin");

    virtual ~AndroidUtility() = default;
    virtual QVariantMap currentKeyboard() const = 0;
};

class DesktopAndroidUtility : public AndroidUtility {
public:
    QVariantMap currentKeyboard() const override { return keyboard; }

    QVariantMap keyboard;
};

}  // namespace caldmere
