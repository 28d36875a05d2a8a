#pragma once
// The option choices the pages offer in their radio groups, by item index.
// Every model draws from these; the rules of each page name the ones it uses.

namespace rules {

enum Placement { Vertical = 0, Horizontal = 1 };  // "Тип размещения": boreholes or wells / trench
enum Bedding { Activator = 0, LocalSoil = 1 };    // "Грунт": "КМА" / "Местный"
enum Well { Closed = 0, Open = 1 };               // chains: "Грунт" (closed well) / "Водная среда"
enum Type { Type23 = 0, Type43 = 1 };             // ferrosilicon type: "23" / "43"

}  // namespace rules
