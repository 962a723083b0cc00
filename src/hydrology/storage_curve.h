#pragma once

#include <optional>
#include <string>

#include "platform/one_based.h"

// The storage curve of a detention basin: the ratio of storage volume to runoff
// volume (Vs/Vr) as a cubic in the ratio of peak outflow to peak inflow (Qo/Qi),
// one curve per rainfall type, and its inverse.

constexpr int storageTypeCount = 5;  // I, IA, II, III and the user type
constexpr int userStorageTypeIndex = 5;

/// Vs/Vr = c0 + c1 x + c2 x^2 + c3 x^3 for x = Qo/Qi.
struct StorageCurve {
  float c0 = 0;
  float c1 = 0;
  float c2 = 0;
  float c3 = 0;
};

/// Curves of the five rainfall types; type 5 only when VOLUME.RF gave one.
struct StorageCoefficients {
  Array1<StorageCurve, storageTypeCount> curves{};
  bool hasUserType = false;
  std::string userStorageType = "    ";  // name read from VOLUME.RF; four blanks when none
};

/// Builds table anew: the built-in curves of types 1..4, then the user type from
/// VOLUME.RF (a name and C0..C3) on the first device of `shared.driveList` where it
/// opens. No file: no user type, nothing reported. A file that ends early or holds
/// a non-number: no user type. Returns 0 or the file error number, for which the caller
/// shows volumeFileReadError.
int loadStorageCoefficients(StorageCoefficients& table);

/// The message of a VOLUME.RF that loadStorageCoefficients refused.
inline constexpr const char* volumeFileReadError =
    " Error reading VOLUME.RF - user rainfall type ignored ";

/// Vs/Vr of rainfall type `typeIndex` (1..5) at x = Qo/Qi; NaN for a type without a curve.
double storageRatio(const StorageCoefficients& table, int typeIndex, double x);

/// Qo/Qi for r = Vs/Vr: the real root of c3 x^3 + c2 x^2 + c1 x + (c0 - r) = 0 by the
/// closed-form cubic with the cube roots taken as powers 0.333333 and 0.33333 (single
/// constants). Empty when the closed form does not apply: no curve, c3 = 0, three real
/// roots (discriminant below 0), a negative base of the first cube root, or a result
/// that is not finite.
std::optional<double> outflowRatio(const StorageCoefficients& table, int typeIndex, double r);
