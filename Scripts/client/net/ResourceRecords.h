#pragma once

/// What the record store holds of the downloaded resource files. Their pictures are drawn for one zoom level, so each
/// level keeps the version of its own files, and a change of window size fetches only what that size lacks.
namespace kav::ResourceRecords {

constexpr int NO_VERSION = -1;

/// The version of the current zoom level's files when they are whole, else `NO_VERSION`.
int version();
/// Whether the store holds the files of a whole download, of whichever level.
bool hasEnded();
/// Whether the version of the last whole download is a usable one.
bool hasUsableVersion();

/// The current level's files of that version are all stored.
void storeWhole(int version);
/// Some of the current level's files are missing or were left over from another download.
void storeBroken();

} // namespace kav::ResourceRecords
