/*
 * Declares the commands, which share one signature and are grouped under the source that defines
 * them. Arguments hands out files and values as they are asked for, so the order of calls in a
 * body such as Merge's follows the order of words on the command line. Nothing is returned, so a
 * refused input has to leave as an exception, as Require's does.
 */
#pragma once

#include "starter/commands/Arguments.h"

// Each takes the command line of the CDP process that kCommands pairs it with.
namespace kv::starter {

// Channels.cpp
void CopySound(Arguments& arguments);
void ExtractChannels(Arguments& arguments);
void MuteChannel(Arguments& arguments);
void MixToMono(Arguments& arguments);
void DoubleToStereo(Arguments& arguments);
void Interleave(Arguments& arguments);

// Columns.cpp
void Columns(Arguments& arguments);

// Editing.cpp
void Cut(Arguments& arguments);
void Excise(Arguments& arguments);
void Insert(Arguments& arguments);
void Join(Arguments& arguments);
void PadWithSilence(Arguments& arguments);
void Dovetail(Arguments& arguments);

// Information.cpp
void PrintLength(Arguments& arguments);
void PrintProperties(Arguments& arguments);
void PrintFormat(Arguments& arguments);

// Mixing.cpp
void Merge(Arguments& arguments);
void MergeMany(Arguments& arguments);
void Mix(Arguments& arguments);

// Shaping.cpp
void Gain(Arguments& arguments);
void Normalise(Arguments& arguments);
void Balance(Arguments& arguments);
void Reverse(Arguments& arguments);
void Speed(Arguments& arguments);
void Wave(Arguments& arguments);

// Spectral.cpp
void Analyse(Arguments& arguments);
void Resynthesise(Arguments& arguments);
void Blur(Arguments& arguments);
void StretchTime(Arguments& arguments);

} // namespace kv::starter
