// What the police computer shows of one crime.
#pragma once

#include "base/geometry.h"
#include "world/ids.h"

#include <array>
#include <optional>

namespace brackmoor {

class TextWindow;
struct Ui;
struct World;

inline constexpr Rect previous_crime_button{0, 168, 32, 32};
inline constexpr Rect next_crime_button{288, 168, 32, 32};
inline constexpr Rect assign_button{288, 120, 32, 32};

/// The same criminal's other open crimes, as many as fit between the two buttons. Each is shown by
/// its victim's face; when there are many, each face covers half of the one before.
class AssociatedCrimes {
public:
    AssociatedCrimes(const World& world, CrimeId shown);

    int count() const { return count_; }
    CrimeId operator[](int nth) const { return crimes_[nth]; }
    Point place_of(int nth) const;
    std::optional<CrimeId> crime_at(Point pointer) const;

private:
    std::array<CrimeId, 15> crimes_{};
    int count_ = 0;
    int spacing_ = 0;
};

/// The labels, once for a visit.
void draw_computer_frame(Ui& ui, TextWindow& window);
/// The buttons, faces and values.
void draw_crime_page(Ui& ui, TextWindow& window, CrimeId id);

} // namespace brackmoor
