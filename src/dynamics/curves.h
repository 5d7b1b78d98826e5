// The points of the six graphs, from the poles and the tables.
#pragma once

#include "chart/graph_frame.h"
#include "dynamics/response_tables.h"

namespace v2k::dynamics {

/// Every pole marked, with a ray from the origin to the second pole of each pair.
GraphPoints RootPlanePoints(const RootList& poles);

/// h(t), and the line of its steady value if it has one.
GraphPoints StepCurve(const StepTable& table);

GraphPoints AmplitudeCurve(const FrequencyTable& table);
/// In degrees.
GraphPoints PhaseCurve(const FrequencyTable& table);
/// W(jw) in the complex plane, as single marked points.
GraphPoints LocusPoints(const FrequencyTable& table);
/// 20 lg A against lg w, without the points at which either has no logarithm.
GraphPoints LogAmplitudeCurve(const FrequencyTable& table);

}  // namespace v2k::dynamics
