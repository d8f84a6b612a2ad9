#pragma once
// The command line of the client and the settings it names.

#include "platform/Device.h"
#include "platform/Settings.h"

#include <QStringList>
#include <optional>

namespace caldmere {

struct Options {
    FormFactor formFactor = FormFactor::Tablet;
    QString settingsPath;  // empty: the XDG place, or the fallbacks where no file is there
    QString dataDir;
    Settings settings;
};

// The table of every setting the client reads.
const std::vector<SettingSpec>& settingsTable();

struct ParsedOptions {
    std::optional<Options> options;
    QString error;   // one line, for exit status 2
    QString output;  // --help and --version text, for exit status 0
};

ParsedOptions parseOptions(const QStringList& arguments);

}  // namespace caldmere
