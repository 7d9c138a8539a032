#pragma once

#include <QString>

#include <cstddef>

// What the fuzz targets that need Qt share: an application, quiet decoders and a scratch folder.

// Starts a Qt application called `name` on the offscreen platform, drops Qt's messages but the fatal ones (decoders
// complain about every broken picture; thousands of lines a second would bury a real finding), holds every picture
// decode to `decodeMegabytes` and loads the image plugins now, outside the leak checks. Call once, from
// LLVMFuzzerInitialize.
void StartQtForFuzzing(const char* name, int decodeMegabytes);

// A folder of this run, in memory where the machine allows, for the files an input is written to.
QString FuzzScratchFolder();

// Writes the input to `path`, replacing the last one; false when it cannot.
bool WriteFuzzInput(const QString& path, const unsigned char* data, std::size_t size);
