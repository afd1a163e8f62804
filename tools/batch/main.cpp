/*
 * Entry point: prepares the process and standard streams, then returns runBatchTool's exit status.
 */
#include "batch_cli.h"
#include "system_files.h"
#include "whole_file.h"

#include <iostream>

int main(int argc, char** argv)
{
  spherion::filewrite::ignoreFileSizeSignal();
  spherion::filewrite::binaryStandardStreams();
  return spherion::batch::runBatchTool(argc, argv, std::cout, std::cerr);
}
