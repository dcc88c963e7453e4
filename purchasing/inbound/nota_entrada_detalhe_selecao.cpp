// The inbound-invoice detail: the nature-of-operation search of the tax tab (the natures of entry
// the invoice's states allow), ticking or clearing every item of the item list, and the
// parameter of the divergence list.
#include <string>

#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlPesquisaNatureza = R"(SELECT NOME "Descrição", CODIGO_NATUREZA_OPERACAO "Código"
  FROM korva_mat.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND (:TIPO_NATUREZA IS NULL OR TIPO_NATUREZA = :TIPO_NATUREZA)
 ORDER BY NOME)";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirSelecao() {
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  b_MarcarTodos = Add<TSpeedButton>("b_MarcarTodos", pnlBotoesItem);
  b_MarcarTodos->Hint = "Selecionar Todos";
  b_MarcarTodos->OnClick = [this](TObject* s) { b_MarcarTodosClick(s); };
  b_DesmarcarTodos = Add<TSpeedButton>("b_DesmarcarTodos", pnlBotoesItem);
  b_DesmarcarTodos->Hint = "Desmarcar Todos";
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  Q_Compra.BeforeOpen = [this](data::DataSet&) { Q_CompraBeforeOpen(); };
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click(TObject* /*Sender*/) {
  if (Edit1->CanFocus()) Edit1->SetFocus();
  const data::DataSet& nota = *MainTable;
  // Freight invoices take any nature of entry; the others the kind the parties' states give.
  Variant tipo;
  if (nota.FieldByName("EH_FRETE").AsInteger() != 1) {
    const std::string ufEmpresa = nota.FieldByName("UF_EMPRESA").AsString();
    const std::string ufPessoa = nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
    tipo = Variant(std::string(ufEmpresa == ufPessoa ? "DE" : ufPessoa == "EX" ? "EI" : "FE"));
  }
  const Variant escolhida =
      F_PesquisaGlobal5->Open(kSqlPesquisaNatureza, 2, 1, 1, pgWordSearch, "", {{"TIPO_NATUREZA", tipo}});
  if (escolhida.IsNullOrEmpty()) return;
  Edit1->SetText(FloatToStr(escolhida.AsDouble()));
  Edit1Exit(SpeedButton1);
}

void TF_Nota_Entrada_Detalhe_Novo::b_MarcarTodosClick(TObject* /*Sender*/) { MarcaDesmarcaItens(1); }

void TF_Nota_Entrada_Detalhe_Novo::b_DesmarcarTodosClick(TObject* /*Sender*/) { MarcaDesmarcaItens(0); }

void TF_Nota_Entrada_Detalhe_Novo::MarcaDesmarcaItens(int valor) {
  data::Query& itens = Q_Item_Entrada;
  if (!itens.Active()) return;
  itens.DisableControls();
  const int atual = itens.RecNo();
  // Rows posted before a failure keep their mark; the failure goes on to the caller.
  const auto restaura = [this, &itens, atual] {
    if (atual > 0 && atual <= itens.RecordCount()) itens.SetRecNo(atual);
    itens.EnableControls();
    vSelecao = false;
  };
  try {
    for (itens.First(); !itens.Eof(); itens.Next()) {
      itens.Edit();
      itens.FieldByName("SELECIONADO").SetAsInteger(valor);
      vSelecao = true;
      itens.Post();
    }
  } catch (...) {
    restaura();
    throw;
  }
  restaura();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_CompraBeforeOpen() {
  Q_Compra.ParamByName("CONSOLE").SetAsInteger(UsaConsoleDivergencia() ? 1 : 0);
}

}  // namespace korva::purchasing
