#pragma once

#include <QStringList>

namespace velmora::packtool {

// Each command takes the arguments after its own name, prints its results to standard output and returns the exit
// code; faults in the input are thrown as ToolFault.

// build DIR OUT: packs every picture file of DIR, named by its file stem, sorted by name.
int runBuild(const QStringList& args);
// list PACK: one line per entry with its name, size and offset.
int runList(const QStringList& args);
// extract PACK DIR [NAME...]: writes the named pictures (all when none are named) into DIR.
int runExtract(const QStringList& args);
// verify PACK: checks the layout and bounds and that every payload decodes as a picture.
int runVerify(const QStringList& args);
// sheet PACK OUT.png: draws every picture of the pack with its name and size into one contact sheet.
int runSheet(const QStringList& args);

} // namespace velmora::packtool
