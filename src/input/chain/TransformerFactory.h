#pragma once

#include "input/chain/EventTransformer.h"
#include "input/chain/TransformerChainPlan.h"

#include <functional>
#include <memory>

// Makes the transformer of one planned slot, or null for a kind that is not built; a chain
// holds the transformers made, in plan order. The program's own factory sits above the
// pipeline, with the transformers (programTransformerFactory).
using TransformerFactory = std::function<std::shared_ptr<EventTransformer>(const ChainSlot& slot)>;
