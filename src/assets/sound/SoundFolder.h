#pragma once
// Where the sounds made with the application are: a folder per library (SoundEffects, Music), the
// music package and the voice packs (LOCALE.audio) beside them. An installed client keeps them in
// "assets" next to its executable; a client run from its build tree reads the folder the build made.
// The folder is the asset path "assets/" of what loads after start-up, so the asset folder the
// loaders read relative names from is the one that holds it.

#include <QString>

namespace caldmere::soundFolder {

// The folder, or the build's own when none is beside the executable.
QString root();
// The folder of one library.
QString library(const QString& libraryName);
// The folder that relative asset names ("assets/MusicAssets.swf") are read from.
QString assetRoot();

}  // namespace caldmere::soundFolder
