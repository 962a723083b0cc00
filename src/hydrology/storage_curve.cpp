#include "hydrology/storage_curve.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/device_search.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "record/shared_data.h"

namespace {

constexpr std::string_view volumeFileName = "VOLUME.RF";

// Types I and IA share one curve, II and III the other.
constexpr StorageCurve builtInCurves[4] = {
    {0.660f, -1.76f, 1.96f, -0.730f},
    {0.660f, -1.76f, 1.96f, -0.730f},
    {0.682f, -1.43f, 1.64f, -0.804f},
    {0.682f, -1.43f, 1.64f, -0.804f},
};

// The cube roots are powers with these single constants, not exactly 1/3.
constexpr float firstRootExponent = 0.333333f;
constexpr float secondRootExponent = 0.33333f;

const StorageCurve* curveOf(const StorageCoefficients& table, int typeIndex) {
  if (typeIndex < 1 || typeIndex > storageTypeCount) return nullptr;
  if (typeIndex == userStorageTypeIndex && !table.hasUserType) return nullptr;
  return &table.curves[static_cast<std::size_t>(typeIndex)];
}

int readUserCurve(InputFile& file, StorageCoefficients& table) {
  std::string name;
  int error = readItem(file, name);
  if (error != 0) return error;
  StorageCurve& curve = table.curves[userStorageTypeIndex];
  for (float* c : {&curve.c0, &curve.c1, &curve.c2, &curve.c3}) {
    error = readNumber(file, *c);
    if (error != 0) return error;
  }
  // Volume ratios for outflow ratios 0 to 1 stay finite singles.
  constexpr float largestSum = 1e30f;
  float sum = 0;
  for (float c : {curve.c0, curve.c1, curve.c2, curve.c3}) {
    if (!std::isfinite(c)) return errTypeMismatch;
    sum += std::fabs(c);
  }
  if (!(sum <= largestSum)) return errTypeMismatch;
  // Only a name of up to four characters can be chosen; five characters of a
  // longer one keep it so without holding a name of any size.
  table.userStorageType = name.substr(0, 5);
  table.hasUserType = true;
  return 0;
}

}  // namespace

int loadStorageCoefficients(StorageCoefficients& table) {
  table = StorageCoefficients{};
  for (int t = 1; t <= 4; ++t) table.curves[static_cast<std::size_t>(t)] = builtInCurves[t - 1];

  InputFile file;
  if (!openInputOnDevices(configuredDevices(), std::string(volumeFileName), file)) return 0;

  int error = readUserCurve(file, table);
  closeInput(file);
  if (error != 0) {
    // A partial curve would give wrong volumes without a sign, so none is offered.
    table.curves[userStorageTypeIndex] = StorageCurve{};
    table.hasUserType = false;
    table.userStorageType = "    ";
  }
  return error;
}

double storageRatio(const StorageCoefficients& table, int typeIndex, double x) {
  const StorageCurve* curve = curveOf(table, typeIndex);
  if (curve == nullptr) return std::numeric_limits<double>::quiet_NaN();
  return curve->c0 + curve->c1 * x + curve->c2 * x * x + curve->c3 * x * x * x;
}

std::optional<double> outflowRatio(const StorageCoefficients& table, int typeIndex, double r) {
  const StorageCurve* curve = curveOf(table, typeIndex);
  if (curve == nullptr || curve->c3 == 0) return std::nullopt;
  double c0 = curve->c0, c1 = curve->c1, c2 = curve->c2, c3 = curve->c3;
  double a = c2 / c3;
  double b = c1 / c3;
  double k = (c0 - r) / c3;
  double q = b / 3 - a * a / 9;
  double rr = (a * b - 3 * k) / 6 - a * a * a / 27;
  double d = q * q * q + rr * rr;
  if (!(d >= 0)) return std::nullopt;  // three real roots: the form gives none of them
  double base = rr + std::sqrt(d);
  if (base < 0) return std::nullopt;  // its power would not be a real number
  double s = std::pow(base, static_cast<double>(firstRootExponent));
  double u = rr - std::sqrt(d);
  double e = static_cast<double>(secondRootExponent);
  double t = u >= 0 ? std::pow(u, e) : -std::pow(-u, e);
  double x = s + t - a / 3;
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}
