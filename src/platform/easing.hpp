// The curves along which tweens move: each maps progress from 0 to 1 onto a share of the way.
#pragma once

#include <string_view>

namespace ashvolo {

using Easing = double (*)(double progress);

namespace easing {

double linear(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inExpo(double t);
double outExpo(double t);
double outBounce(double t);
/// To the target and back again.
double continuousLoop(double t);

/// The easing of that name, or linear when there is none.
Easing named(std::string_view name);

}  // namespace easing
}  // namespace ashvolo
