#include "batch_cli.h"

#include <iostream>

int main(int argc, char** argv)
{
  return spherion::batch::runBatchTool(argc, argv, std::cout, std::cerr);
}
