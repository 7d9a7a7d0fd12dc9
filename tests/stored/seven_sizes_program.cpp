// A program whose only purpose is its icon: one group of seven sizes in the depths a group holds, the
// largest a PNG image (seven-sizes.ico). The tests copy it to show a module's stored icon saved whole.
int main()
{
    return 0;
}
