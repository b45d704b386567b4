/* A base class whose virtual destructor permits deletion through it. */
class Screens {
public:
    virtual ~Screens() = default;
};
