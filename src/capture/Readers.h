#pragma once
// The capture formats. Each reads its stream once, start to end, and gives
// the sink the changes of the chip's pins; fileName is for the messages.

#include <istream>
#include <string>

#include "capture/Capture.h"

namespace nrf::capture {

// Value change dump, as PulseView, sigrok-cli, simavr and HDL simulators
// write it: "$timescale 10ns $end", "$var wire 1 ! CS $end", "#1812", "0!".
void ReadVcd(std::istream& in, const std::string& fileName, const TPinChoice& choice, ISignalSink& sink);

// Comma-separated values: Saleae Logic 2's digital export ("Time [s],Channel
// 0,...", one row per change) and sigrok-cli's ("; Channels (4/4): ...",
// "META samplerate: ...", one row per sample, with or without a time column).
void ReadCsv(std::istream& in, const std::string& fileName, const TPinChoice& choice, ISignalSink& sink);

// A sigrok session file (.sr): a zip holding "metadata" and the sample
// chunks "logic-1-1", "logic-1-2", ... The stream must be seekable.
void ReadSigrokSession(std::istream& in, const std::string& fileName, const TPinChoice& choice,
                       ISignalSink& sink);

// The format by the content's first bytes: "PK" a zip (sigrok session), "$"
// a VCD, else CSV. seekable: false for standard input, which cannot hold a
// session.
void ReadCapture(std::istream& in, const std::string& fileName, bool seekable, const TPinChoice& choice,
                 ISignalSink& sink);

}  // namespace nrf::capture
