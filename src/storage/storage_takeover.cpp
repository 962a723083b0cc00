/*
 * Brings a watershed from the other procedures into the storage part of the shared record.
 * takeOverOtherMethod copies from the graphical or tabular procedure, and takeOverCurveNumber then
 * applies slot 11 as far as the two marker characters ask for it. Both return a refusal text,
 * empty when there is nothing to report, and may have changed the record even when they refuse.
 */
#include "storage/storage_takeover.h"

#include <vector>

#include "hydrology/composite.h"
#include "hydrology/storage_compute.h"
#include "record/shared_data.h"
#include "record/units.h"
#include "storage/storage_fields.h"

namespace {

// The rainfall type of another procedure, as if typed into the type field.
std::string takeType(const StorageCoefficients& table, const std::string& name) {
  // The check needs a set of field texts, 1-based and so one longer than the field count. This one
  // is scratch: what counts is the type stored in the record and the refusal.
  std::vector<std::string> texts(storageFieldCount + 1);
  std::string text = name;
  const FieldCheck check = checkStorageField(table, storageTypeField, text, texts, 0);
  return check.verdict == FieldCheck::refused ? check.message : "";
}

}  // namespace

std::string takeOverOtherMethod(const StorageCoefficients& table) {
  // The graphical procedure takes precedence: when it is active, the tabular data is not looked
  // at.
  if (shared.graphicState > 0) {
    shared.storageArea = shared.graphicArea;
    shared.storageAreaUnits = shared.graphicAreaUnits;
    return takeType(table, shared.rainTypeName);
  }
  if (shared.tabularState == 0) return "";
  // The watershed of the tabular compute: the subareas named from row 1 on.
  float areaSqMi = 0;
  for (int i = 1; i <= namedSubareaCount(); ++i) areaSqMi += shared.tabArea[i];
  shared.storageAreaUnits = 2;
  // The area is held in acres even when its units are square miles: subareas of .2 and .3 sq mi
  // are stored as 320 with units 2.
  shared.storageArea = acresPerSqMi * areaSqMi;
  shared.storageFrequency = shared.tabFrequency;
  const std::string refusal = takeType(table, shared.tabRainType);
  // The marks go before takeOverCurveNumber runs on entry; a CN mark left standing could put slot
  // 11's curve number in the record and return the runoff to mode 1.
  setStorageMark(storageAreaMark, ' ');
  setStorageMark(storageCNMark, ' ');
  // A finished tabular compute supplies the runoff itself, so it counts as given, and the rainfall
  // and CN that would otherwise produce it are zeroed.
  if (shared.tabularState == 2) {
    takeOverTabularRunoff();
    shared.storageRunoffMode = 2;
    shared.storageRain24 = 0;
    shared.storageCN = 0;
  }
  return refusal;
}

// The area is taken when the user comes back from the curve-number procedure, the CN on any call
// with its mark set.
std::string takeOverCurveNumber(bool returned) {
  std::string refusal;
  const float areaBefore = shared.storageArea;
  if (returned && storageMark(storageAreaMark) == '*') {
    if (shared.areaUnits == 1 || shared.areaUnits == 2) {
      shared.storageAreaUnits = shared.areaUnits;
      const float area = shared.subareaArea[11];
      shared.storageArea = shared.areaUnits == 2 ? area * acresPerSqMi : area;
      if (area >= 10000) {
        setStorageMark(storageAreaMark, ' ');
        shared.storageArea = 0;
        shared.storageAreaUnits = 0;
        refusal = " Acreage returned from RCN to large, value ignored ";
      }
    } else {
      // Land use given as percentages carries no area.
      setStorageMark(storageAreaMark, ' ');
    }
  }
  // An area reset to 0 by the refusal above counts as a change too, unless it was 0 before.
  if (shared.storageArea != areaBefore) {
    // An outflow or volume given for the old area does not hold for the new one.
    shared.storagePeakOutflow = 0;
    shared.storageVolumeInches = 0;
    shared.storageVolumeAcreFeet = 0;
    shared.storageRoutingMode = 0;
  }
  if (storageMark(storageCNMark) != ' ') {
    const int16_t cn = shared.subareaCN[11];
    // Both limits are accepted. Outside 40 to 98 the mark is removed, while the stored CN and
    // runoff mode stay as they were.
    if (cn >= 40 && cn <= 98) {
      shared.storageCN = cn;
      shared.storageRunoffMode = 1;
    } else {
      setStorageMark(storageCNMark, ' ');
    }
  }
  return refusal;
}
