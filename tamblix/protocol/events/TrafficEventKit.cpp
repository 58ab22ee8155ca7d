/*
 * Carries what a converted TrafficCar knows over into the plate object, the vehicle object and the
 * record's own group. ParseTrafficCar must have filled the car first, because the plate number is
 * taken from it, while colours, type and group keys are read again from the JSON.
 */
#include "protocol/events/TrafficEventKit.h"

#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"

namespace traffic_kit {

using tamblix::JsonMember;
using evk::Present;

void ApplyTrafficCarPlate(const Json::Value& car, const TrafficCar& parsed, EventObject* plate, EventObject* vehicle,
                          EventGroupInfo* recordGroup, size_t plateBound, PlateTypeCopy typeCopy) {
  if (!Present(car)) return;
  if (plate != nullptr) {
    if (evk::Has(car, "PlateNumber")) {
      // Limits both the clearing and the copy to the object's text. With a bound of 32, a
      // 7-character plate is followed by 25 zeros; a plate that fills the bound gets no zero
      // within it.
      size_t bound = std::min(plateBound, sizeof plate->text);
      size_t n = strnlen(parsed.plateNumber, std::min(bound, sizeof parsed.plateNumber));
      std::memset(plate->text, 0, bound);
      std::memcpy(plate->text, parsed.plateNumber, n);
    }
    const Json::Value& color = JsonMember(car, "PlateColor");
    if (Present(color)) ColorFromName(&plate->mainColor, tamblix::LenientText(color).c_str(), &plate->mainColorValid);
    const Json::Value& type = JsonMember(car, "PlateType");
    if (Present(type))
      GetJsonString(type, plate->category, sizeof plate->category, typeCopy == PlateTypeCopy::Converted);
  }
  const Json::Value& vehicleColor = JsonMember(car, "VehicleColor");
  if (vehicle != nullptr && Present(vehicleColor))
    ColorFromName(&vehicle->mainColor, tamblix::LenientText(vehicleColor).c_str(), &vehicle->mainColorValid);
  // Keys that are absent leave the values already copied from the reply's group.
  if (recordGroup != nullptr) {
    evk::UIntIfPresent(car, "GroupID", recordGroup->nGroupID);
    evk::IntIfPresent(car, "CountInGroup", recordGroup->nCountInGroup);
    evk::IntIfPresent(car, "IndexInGroup", recordGroup->nIndexInGroup);
  }
}

}  // namespace traffic_kit
