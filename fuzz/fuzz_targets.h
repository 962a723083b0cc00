#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Fuzz targets of the readers of outside input. Each entry runs one reader over
// the bytes given (as a file on a scratch drive where the reader reads files) and
// checks what the reader promises. Expected outcomes (a refused file, the program
// ending on a bad configuration) return normally; a broken promise throws
// FuzzFailure, so it crashes a fuzzer run and fails the corpus test.

void fuzzDosItems(const uint8_t* data, size_t size);     // readItem, readNumber, readLine, atEnd
void fuzzDosRecords(const uint8_t* data, size_t size);   // openRecords, readRecord
void fuzzDosNames(const uint8_t* data, size_t size);     // resolveDosName, listMatching
void fuzzKeyScript(const uint8_t* data, size_t size);    // parseKeyScript, keyNotation
void fuzzKeyDecoder(const uint8_t* data, size_t size);   // feedByte, feedSilence (terminal bytes)
void fuzzCommandLine(const uint8_t* data, size_t size);  // parseCommandLine (NUL between args)
void fuzzConfigFile(const uint8_t* data, size_t size);   // readConfiguration
void fuzzCountyRainfall(const uint8_t* data, size_t size);   // lookUpCountyRainfall
void fuzzTypeRf(const uint8_t* data, size_t size);           // loadUnitPeakTable
void fuzzVolumeRf(const uint8_t* data, size_t size);         // loadStorageCoefficients
void fuzzHydrographTable(const uint8_t* data, size_t size);  // openHydrographTable, DISTRIB.RF
void fuzzLeadingNumber(const uint8_t* data, size_t size);    // leadingNumber, numberText
void fuzzFieldTable(const uint8_t* data, size_t size);       // parseFieldTable
void fuzzProjectFile(const uint8_t* data, size_t size);      // loadProject, saveProject
void fuzzCoverFile(const uint8_t* data, size_t size);        // readCoverRecords, readSoilsFile
void fuzzAreaUnits(const uint8_t* data, size_t size);        // convertAreaUnits
void fuzzWholeProgram(const uint8_t* data, size_t size);     // runProgram on the bytes as keys
void fuzzTabularFields(const uint8_t* data, size_t size);    // checkTabularField (typed entries)
void fuzzPrecipitationEstimates(const uint8_t* data, size_t size);  // readDesignRainfall

struct FuzzTarget {
  const char* name;  // also the fuzzer's name and its corpus directory, fuzz/corpus/<name>
  void (*entry)(const uint8_t* data, size_t size);
};

/// Every target above.
std::span<const FuzzTarget> fuzzTargets();
