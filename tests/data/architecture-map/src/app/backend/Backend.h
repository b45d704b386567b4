/* An empty class, with neither members nor a base. */
class Backend {
};
