#pragma once
// Where the sounds made with the application are: a folder per library (SoundEffects, Music), the
// music package and the voice packs (LOCALE.audio) beside them. An installed client keeps them in
// "assets" next to its executable; the client in its build tree finds the folder the build made in
// "content/assets" beside it.
// The folder is the asset path "assets/" of what loads after start-up, so the asset folder the
// loaders read relative names from is the one that holds it.

#include <QString>

namespace caldmere::soundFolder {

// The folder: the one set with setRoot(), else the first complete one of those beside the executable.
QString root();
// Names the folder for a program that does not sit beside it (a test binary reads the build's own).
void setRoot(const QString& folder);
// The folder of one library.
QString library(const QString& libraryName);
// The folder that relative asset names ("assets/MusicAssets.swf") are read from.
QString assetRoot();

}  // namespace caldmere::soundFolder
