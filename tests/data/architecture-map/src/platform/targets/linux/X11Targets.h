/* Defines a template that inherits publicly from its own type argument. */
class Targets;

template <typename Source>
class X11Targets
    : public Source {
};
