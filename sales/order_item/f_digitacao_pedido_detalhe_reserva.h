#pragma once
// The pickers of an order item's stock reservations: TF_DigitacaoPedidoDetalheReservaCaixa
// ("Detalhe - Seleção de Caixas") lists the boxes of the item's product free for sale,
// TF_DigitacaoPedidoDetalheReservaPallet ("Detalhe - Seleção de Pallet") their pallets. The user
// ticks rows (kept in the list only) and "&Reservar" writes the reservations at once; the item
// form's totals are refreshed afterwards. Created by the item form, which owns and frees them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"

namespace korva {

class TF_DigitacaoPedidoDetalheProduto;

// One reservation statement, committed at once.
void ExecutaReserva(const std::string& instrucao, const std::vector<std::pair<std::string, Variant>>& valores);

// What both pickers share: the candidate list with its check column, the search and the
// select-all buttons.
class SeletorReserva : public TF_DetailGrid5 {
  KORVA_COMPONENT(SeletorReserva, TF_DetailGrid5)

 public:
  SeletorReserva(TF_DigitacaoPedidoDetalheProduto& item, const std::string& sql, const std::string& chave,
                 const std::string& campoPesquisa);

  TF_DigitacaoPedidoDetalheProduto& Item;
  data::Query Q_Selecao{"Data_Base"};
  data::DataSource DS_Selecao;
  TEdit* edtPesquisa;
  TSpeedButton* B_Pesquisa;
  TGridView* cxGridSelecaoDBTV;
  TSpeedButton* B_SelecionarTodos;
  TSpeedButton* B_DesmarcarTodos;

  // Opens the candidates of the item's product.
  void Abre();
  // The selection statement rebuilt from the one kept at creation, narrowed by the search text.
  void Pesquisa();
  // Every row shown gets SELECIONADO := valor.
  void MarcaTodos(int valor);

 protected:
  // Runs `grava`, then refreshes the item form's reservations and closes, also when it fails.
  void Reserva(const std::function<void()>& grava);
  TGridColumn* Coluna(const char* campo, const char* titulo, int largura);

 private:
  const std::string sqlBase_;
  const std::string campoPesquisa_;
};

class TF_DigitacaoPedidoDetalheReservaCaixa : public SeletorReserva {
  KORVA_COMPONENT(TF_DigitacaoPedidoDetalheReservaCaixa, SeletorReserva)

 public:
  explicit TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto& item);
  void B_GravaClick(TObject* Sender) override;
};

class TF_DigitacaoPedidoDetalheReservaPallet : public SeletorReserva {
  KORVA_COMPONENT(TF_DigitacaoPedidoDetalheReservaPallet, SeletorReserva)

 public:
  explicit TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto& item);
  void B_GravaClick(TObject* Sender) override;
};

// The latest picker of each kind (owned by the item form that opened it).
extern TF_DigitacaoPedidoDetalheReservaCaixa* F_DigitacaoPedidoDetalheReservaCaixa;
extern TF_DigitacaoPedidoDetalheReservaPallet* F_DigitacaoPedidoDetalheReservaPallet;

}  // namespace korva
