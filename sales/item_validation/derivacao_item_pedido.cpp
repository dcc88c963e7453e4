#include "sales/item_validation/derivacao_item_pedido.h"

#include <cmath>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/dataset.h"
#include "platform/data/field.h"
#include "platform/ui/dialogs.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

namespace {

double Numero(const data::DataSet& ds, const char* nome) {
  const data::Field* campo = ds.FindField(nome);
  return campo == nullptr || campo->IsNull() ? 0.0 : campo->AsFloat();
}

void Define(data::DataSet& ds, const char* nome, const Variant& valor) {
  if (data::Field* campo = ds.FindField(nome)) campo->SetValue(valor);
}

}  // namespace

void DerivacaoItemPedido::Recusa(const std::string& mensagem, const std::function<void()>& foco) {
  MessageDlg(mensagem, mtWarning, TMsgDlgButtons{mbOK});
  if (foco) foco();
  Abort();
}

void DerivacaoItemPedido::AtualizaExpedicao(std::optional<double> quantidadeAbertura) {
  if (pedido_.origem != "BO") {
    auto estado = AbreConsulta(
        "SELECT /*PRG# 270*/ IP.EXPEDIDO, IP.QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO,\n"
        "       COUNT(IPL.ID_ITEM_PEDIDO_LOTE) TEM_ITEM_LOTE\n"
        "  FROM korva_ven.item_pedido IP, korva_ven.item_pedido_lote IPL, korva_ven.produto P\n"
        " WHERE IPL.SEQUENCIAL_ITEM_PEDIDO (+) = IP.SEQUENCIAL_ITEM_PEDIDO\n"
        "   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "   AND IP.SEQUENCIAL_ITEM_PEDIDO = :item\n"
        " GROUP BY IP.EXPEDIDO, IP.QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO",
        {{"item", item_.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant()}});
    const bool temLote = !estado->IsEmpty() && estado->FieldByName("TEM_ITEM_LOTE").AsInteger() > 0;
    Define(item_, "QUANTIDADE_EXPEDIDO", temLote ? estado->FieldByName("QUANTIDADE_EXPEDIDO").AsVariant() : Variant(0.0));
    Define(item_, "QUANTIDADE_PESO", temLote ? estado->FieldByName("QUANTIDADE_PESO").AsVariant() : Variant(0.0));
    Define(item_, "EXPEDIDO_ITEM", temLote ? estado->FieldByName("EXPEDIDO").AsVariant() : Variant(0.0));
  }
  if (quantidadeAbertura && item_.FieldByName("QUANTIDADE").AsFloat() > *quantidadeAbertura)
    Define(item_, "EXPEDIDO_ITEM", Variant(0.0));
  if (pedido_.ProcessoSimplificadoExpedicaoManual) return;
  const std::string modo = item_.FieldByName("MODO_EMBARQUE").AsString();
  if (modo == "B")
    Define(item_, "EXPEDIDO_ITEM", Variant(1.0));
  else if (modo == "L" && Numero(item_, "QUANTIDADE_EXPEDIDO") == 0 && Numero(item_, "QUANTIDADE_PESO") == 0)
    Define(item_, "EXPEDIDO_ITEM", Variant(0.0));
}

void DerivacaoItemPedido::AjustaValorUnitario(double fifo) {
  data::Field& valor = item_.FieldByName("VALOR_UNITARIO");
  if (valor.AsFloat() < fifo && Numero(item_, "ID_CAMPANHA_FIFO") > 0) {
    valor.SetAsFloat(fifo);
  } else {
    auto truncado = AbreConsulta("SELECT /*PRG# 270*/ TRUNC(:valor, 4) VALOR FROM dual",
                                 {{"valor", Variant(valor.AsFloat())}});
    valor.SetAsFloat(truncado->FieldByName("VALOR").AsFloat());
  }
  if (valor.AsFloat() == 0) {
    MessageDlg("O item está com o valor unitário zerado. Verifique!", mtError, TMsgDlgButtons{mbOK});
    if (pedido_.FocaPreco) pedido_.FocaPreco();
    Abort();
  }
}

void DerivacaoItemPedido::ValidaCriterioFaturamento(const std::optional<FormularioItem>& form) {
  const std::string produtoFaturamento = Trim(item_.FieldByName("CODIGO_PRODUTO_FATURAMENTO").AsString());
  data::Field& sequencial = item_.FieldByName("SEQUENCIAL_PRODUTO_FATURAMENTO");
  if (item_.FieldByName("CODIGO_PRODUTO_FATURAMENTO").IsNull()) {
    sequencial.Clear();
  } else {
    auto produto = AbreConsulta("SELECT /*PRG# 270*/ SEQUENCIAL_PRODUTO FROM korva_ven.produto WHERE CODIGO_PRODUTO = :c",
                                {{"c", Variant(produtoFaturamento)}});
    sequencial.SetValue(produto->IsEmpty() ? Variant::Null() : produto->FieldByName("SEQUENCIAL_PRODUTO").AsVariant());
  }
  const std::string unidade = Trim(item_.FieldByName("UNIDADE_MEDIDA_FATURAMENTO").AsString());
  if (!unidade.empty()) {
    const std::string codigo =
        produtoFaturamento.empty() ? Trim(item_.FieldByName("CODIGO_PRODUTO").AsString()) : produtoFaturamento;
    if (!ExisteRegistro("SELECT /*PRG# 271*/ U.DESCRICAO\n"
                        "  FROM korva_mat.unidade_medida U, korva_mat.conversao_unidade C, korva_ven.produto P\n"
                        " WHERE U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO\n"
                        "   AND C.UNIDADE_MEDIDA_CONVERSAO = :unidade\n"
                        "   AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                        "   AND P.CODIGO_PRODUTO = :produto",
                        {{"unidade", Variant(unidade)}, {"produto", Variant(codigo)}}))
      Recusa("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade "
             "do cadastro de produto.",
             pedido_.Refoca);
  }
  if (form && form->vVisualizaCriterioFat &&
      item_.FieldByName("UNIDADE_MEDIDA_FATURAMENTO").AsString() == form->vUnidadeMedida) {
    MessageDlg("A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada "
               "no folder geral opção \"Tipo de Medida\".",
               mtError, TMsgDlgButtons{mbOK});
    if (form->FocaCriterioUnidade) form->FocaCriterioUnidade();
    Abort();
  }
}

void DerivacaoItemPedido::QuantidadesRefaturamento(bool quantidadeAlterou) {
  if (pedido_.origem != "BO" || !quantidadeAlterou) return;
  const double quantidade = item_.FieldByName("QUANTIDADE").AsFloat();
  const double pesoBruto = Numero(item_, "PESO_BRUTO");
  if (item_.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() != "P") {
    Define(item_, "QUANTIDADE_EXPEDIDO", Variant(quantidade));
    const double embalagem = Numero(item_, "QUANTIDADE_EMBALAGEM");
    const bool porPeso = item_.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "P";
    Define(item_, "QUANTIDADE_PESO",
           Variant(porPeso ? quantidade * pesoBruto : (embalagem != 0 ? quantidade * pesoBruto / embalagem : 0.0)));
  } else {
    Define(item_, "QUANTIDADE_PESO", Variant(quantidade));
    Define(item_, "QUANTIDADE_EXPEDIDO", Variant(pesoBruto != 0 ? std::nearbyint(quantidade / pesoBruto) : 0.0));
  }
  auto bruto = AbreConsulta(
      "SELECT /*PRG# 270*/ korva_ven.peso_bruto_produto(:produto, :peso, 0, :quantidade) QTDE_PESO_BRUTO FROM dual",
      {{"produto", item_.FieldByName("SEQUENCIAL_PRODUTO").AsVariant()},
       {"peso", Variant(quantidade)},
       {"quantidade", Variant(Numero(item_, "QUANTIDADE_EXPEDIDO"))}});
  const double g = bruto->FieldByName("QTDE_PESO_BRUTO").AsFloat();
  if (g > 0) Define(item_, "QUANTIDADE_PESO_BRUTO", Variant(g));
}

void DerivacaoItemPedido::AjustaUnidades(double quantidadeItem, double pesoItem, std::optional<double> xPeso) {
  data::Field& unidade = item_.FieldByName("TIPO_UNIDADE_MEDIDA");
  if (unidade.AsString() == "P" && xPeso) Define(item_, "PESO_MEDIO_ESTOQUE", Variant(*xPeso));
  Define(item_, "QUANTIDADE_ITEM", Variant(quantidadeItem));
  Define(item_, "PESO_ITEM", Variant(pesoItem));
  if (unidade.AsString() == "KG")
    unidade.SetAsString("P");
  else if (unidade.AsString() == "UN")
    unidade.SetAsString("U");
}

}  // namespace korva::sales
