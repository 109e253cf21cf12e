/*
 * Turns a label into its control's name by using the enumeration's value as a table index.
 */
#include "app/engine/almanac_view.h"

#include <array>

namespace veltrano {

namespace {

// The order must follow AlmanacLabel: albas has the value 7, so its name stands at index 7.
constexpr std::array<const char*, AlmanacLabelCount> ControlNames = {
    "LabelPercentualeLuna", "EtaLunare", "lunanuova", "primoquarto", "lunapiena",
    "ultimoquarto", "fase", "albas", "tramontos", "culmines", "DurataGiorno", "duratanotte",
    "LabelOraMagica", "labeloramagicanotte", "primavera", "primavera1", "estate", "estate1",
    "autunno", "autunno1", "inverno", "inverno1", "perielio", "apogeo", "Albal", "Culminel",
    "tramontol"};

}  // namespace

const char* ControlName(AlmanacLabel label)
{
    return ControlNames[static_cast<std::size_t>(label)];
}

}  // namespace veltrano
