# Four libraries: mid links low, high links mid (and so reaches low), side stands alone; the
# folder "stray" belongs to none.
set(LAYER_LIBRARIES low mid high side)
set(LAYER_low_SOURCES "low/Low.h;low/Low.cpp")
set(LAYER_low_DEPS "")
set(LAYER_mid_SOURCES "mid/Mid.h")
set(LAYER_mid_DEPS "low;Qt6::Core")
set(LAYER_high_SOURCES "high/High.cpp")
set(LAYER_high_DEPS "mid")
set(LAYER_side_SOURCES "side/Side.h")
set(LAYER_side_DEPS "")
