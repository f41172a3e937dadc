#pragma once

#include "runengine/scripts/CellScript.h"

// One function for each script kind. Each writes the body of its batch; the header and the subroutines are added
// around it.
namespace kv::templates {

// SoundTemplates.cpp: a sound becomes a sound
void Sound(CellScript& script);
void MonoSound(CellScript& script);
void StereoSound(CellScript& script);

// MixTemplates.cpp: sounds are placed in space and mixed
void MultichannelMix(CellScript& script);
void Mixfile(CellScript& script);
void Premix(CellScript& script);
void PanMix(CellScript& script);

// SpectralTemplates.cpp: work on analyses and on the data derived from them
void Analysis(CellScript& script);
void Synthesis(CellScript& script);
void Spectral(CellScript& script);
void SecondInput(CellScript& script);
void Extraction(CellScript& script);
void Glide(CellScript& script);
void DerivedData(CellScript& script);
void PitchSynchronous(CellScript& script);

// OutputsTemplates.cpp: one input becomes several outputs
void SoundOutputs(CellScript& script);
void SpectralOutputs(CellScript& script);
void SplitChannels(CellScript& script);
void ExtractChannels(CellScript& script);

// InfoTemplates.cpp: runs that fill no cell
void Info(CellScript& script);
void Play(CellScript& script);
void Data(CellScript& script);

// SourceTemplates.cpp: sounds from synthesis, Csound and saved patches
void Source(CellScript& script);
void CsoundSource(CellScript& script);
void Csound(CellScript& script);
void Paulstretch(CellScript& script);
void PatchCell(CellScript& script);

/// Sets {OUT} and the expected output to `path`. A temporary file of that name is removed by the script; a file of
/// the user's is kept, and the output gets a numbered name beside it.
void UseNamedOutput(CellScript& script, const QString& path);

/// Writes the input's and the further inputs' names into the text file {list}, for programs that read such a list.
void AddInputList(CellScript& script, const QString& input);

} // namespace kv::templates
