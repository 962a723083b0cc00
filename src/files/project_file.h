#pragma once

#include "platform/dos_files.h"
#include "platform/replacing_file.h"
#include "record/shared_data.h"

// The project data file: the entered and computed data of every procedure as
// comma-separated text with CR LF line ends, texts between double quotes. The
// graphical and tabular sections are present only when their state is not 0;
// line ends matter only for the eye, a reader takes the fields in order.

/// Writes the saved subset of `shared` to file (open for writing): 0 or the error number of
/// the first failed write. The caller finishes the file (commit or close).
int saveProject(OutputFile& file);
/// Saves `shared` into file (open) and puts it in place of the file it replaces, keeping the
/// previous version as NAME.BAK; on any failure the file is abandoned and the previous version
/// stays as it was. 0 or the error number.
int saveProjectReplacing(ReplacingFile& file);
/// Largest project file loadProject reads; the largest the program writes is a few KB.
constexpr long maxProjectFileBytes = 256L * 1024;
/// Longest item of a project file: 255 characters, more than any field takes.
constexpr size_t maxProjectItemLength = 255;

/// Reads a project into `shared` from file (open for reading). Nothing changes in memory
/// unless the whole project was read; then 0, else the number of the failed read
/// (errInputPastEnd for a file that ends early, errTypeMismatch for a field that is not a
/// number, errOverflow for a count, state or index outside its bounds, errItemTooLong for an
/// item longer than maxProjectItemLength, errDamagedFile when the last field is not followed by CR
/// LF or more data follow it, errFileTooLarge for a file over maxProjectFileBytes, not read).
int loadProject(InputFile& file);

/// Writes data as saveProject writes `shared`. A double quote in a text is written as an
/// apostrophe, as the field editor stores it; a number that is not finite gives errOverflow.
int writeProject(OutputFile& file, const SharedProjectData& data);
/// Reads a project over data as loadProject does over `shared`, but leaves data partly
/// read when it fails. A double quote inside an unquoted text reads as an apostrophe.
int readProject(InputFile& file, SharedProjectData& data);

/// The text of a single-precision number in the file: the fewest digits that read back to the
/// same value, without a zero before the decimal point (".5", "-1.25", "1E-07", "3.4E+38").
std::string projectNumberText(float value);
