#pragma once
// Dialogs of the inbound item form that the inbound-invoice screens provide: each is registered
// at start-up by the library that links it; while one is missing, the item form says so in a
// message instead of opening it.
#include <functional>
#include <memory>
#include <string>

namespace korva {
class TComponent;
class DetailGridFrame;
namespace data {
class DataSource;
}
}  // namespace korva

namespace korva::purchasing {

struct DialogosItemEntrada {
  // The processes by which part of an item's social-security withholding was not retained, of
  // kind "P" (principal) or "A" (additional), shown modally for the company and the item; returns
  // the total value of the item's processes of that kind.
  std::function<double(TComponent* owner, double codigoEmpresa, const std::string& tipo,
                       double sequencialItemEntrada)>
      processos;
  // The editor of one addition of the item's import declaration, bound to the item form's
  // additions (`adicoes`); the item form creates it once and keeps it.
  std::function<std::unique_ptr<DetailGridFrame>(data::DataSource& adicoes)> criaAdicao;
  // The trip expenses of the invoice's company and supplier that the item's cost lines may take,
  // shown modally.
  std::function<void(TComponent* owner, double codigoEmpresa, double codigoFornecedor)> despesasViagem;
};

DialogosItemEntrada& DialogosDoItemEntrada();

}  // namespace korva::purchasing
