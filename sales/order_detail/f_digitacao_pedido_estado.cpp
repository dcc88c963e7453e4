// What the order's state decides on the order detail: the colour of the state text, which controls
// may be used (an open order is typed, a closed, invoiced or cancelled one only looked at), whether
// the client's SEFAZ check applies to the category, the currency index of the price table and the
// purchase-order number of an order generated from another one.
#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/ui/db_grid.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// The colours of the state texts, as the class library keeps them ($00BBGGRR).
constexpr TColor kCorPendente = 0xFF901E;     // #1E90FF
constexpr TColor kCorEmExpedicao = 0x71B33C;  // #3CB371
constexpr TColor kCorCancelado = 0x8C008C;    // #8C008C
constexpr TColor kCorReprovado = 0x286FFF;    // #FF6F28

Variant Coluna(const data::Query& q, const char* nome) {
  const data::Field* f = q.FindField(nome);
  return f != nullptr ? f->AsVariant() : Variant::Null();
}
double Numero(const data::Query& q, const char* nome) {
  const Variant v = Coluna(q, nome);
  return v.IsNullOrEmpty() ? 0.0 : v.AsDouble();
}
std::string Texto(const data::Query& q, const char* nome) {
  const Variant v = Coluna(q, nome);
  return v.IsNullOrEmpty() ? std::string() : v.AsString();
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido() {
  const std::string situacao = Texto(*MainTable, "SITUACAO_PED");
  static const std::pair<const char*, TColor> kCores[] = {
      {"Pendente", kCorPendente}, {"Incompleto", clRed},    {"Em Expedição", kCorEmExpedicao},
      {"Expedido", clGreen},      {"Aprovado", clBlue},     {"Cancelado", kCorCancelado},
      {"Faturado", clGray},       {"Reprovado", kCorReprovado}};
  for (const auto& [texto, cor] : kCores)
    if (situacao == texto) txtSituacaoPedido->Font.Color = cor;
}

// The edit rules of the order's state. A rule that fails half-way leaves the rules applied so far.
void TF_DigitacaoPedidoDetalhe::configuraEdicaoPedido() {
  data::Query& mt = *MainTable;
  const std::string origem = Lista.origem;
  // An order of a stock transfer stays as its block left it.
  if (v_gerado_automatico_ordem_transferencia) return;
  try {
    if (origem != "CA" && origem != "BO") {
      HabilitaControles(*this, false);
      B_Sair->Enabled = true;
      btnSituacaoPagamento->Enabled = true;
      return;
    }
    const bool fechado = Numero(mt, "FECHADO") == 1;
    const std::string condicao = Texto(mt, "CONDICAO_PEDIDO");
    const bool refaturado = Numero(mt, "PEDIDO_REFATURADO") == 1;
    const bool gerado = !Coluna(mt, "SEQUENCIAL_PEDIDO_ORIGEM").IsNullOrEmpty();
    const bool inserindo = mt.State() == data::dsInsert;
    if (!fechado && condicao != "FATURADO" && condicao != "CANCELADO" && (!refaturado || origem == "BO")) {
      B_FecharPedido->Caption = "&Fechar";
      // An order reopened while the form is open gets its controls back; at the opening they
      // start usable, and what the opening decided from the order (agent and client of an
      // existing order, the item buttons of its state, view-only modes) stays.
      if (!gerado && !abrindo_) {
        HabilitaControles(*this, true);
        ReaplicaTravasAbertura();
      }
      if (gerado) ckbDistribuicaoRede->Enabled = false;
      else if (Q_Cliente.Active()) ckbDistribuicaoRede->Enabled = !Texto(Q_Cliente, "CGC_MATRIZ").empty();
      else ckbDistribuicaoRede->Enabled = true;
      Habilita(DBEdit9, inserindo);
      b_secao->Enabled = inserindo;
      const bool tabelaLivre = Coluna(mt, "TABELA_CLIENTE").IsNullOrEmpty() && inserindo;
      Habilita(DBEdit5, tabelaLivre);
      B_TabelaPreco->Enabled = tabelaLivre;
      HabilitaCondicaoPagamento();
      const bool semItens = QuantidadeItensPedido(Numero(mt, "SEQUENCIAL_PEDIDO")) == 0;
      Habilita(DBEdit5, semItens);
      B_TabelaPreco->Enabled = semItens;
      if (Numero(mt, "DISTRIBUICAO_REDE") == 1) cxGridDistribuicaoRedeDBBTV->Editable = true;
    } else {
      if (fechado) {
        B_FecharPedido->Caption = "&Reabrir";
        HabilitaControles(*this, false);
        cxGridItens->Enabled = true;
        btnSituacaoPagamento->Enabled = true;
      }
      B_Sair->Enabled = true;
      const bool distribuido = Numero(mt, "DISTRIBUICAO_REDE") == 1;
      B_FecharPedido->Enabled = condicao == "CANCELADO" ? distribuido : condicao != "FATURADO";
      exibeMensagem = false;
      if (sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_mat.nota_saida NS, korva_nfe.nota_fiscal NF\n"
                                " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'D'\n"
                                "   AND NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                                {{"SEQUENCIAL_PEDIDO", Coluna(mt, "SEQUENCIAL_PEDIDO")}})) {
        // A denied note: the order's observation may still be corrected and saved.
        DBMemo5->Enabled = true;
        DBMemo5->ReadOnly = false;
        B_Grava->Enabled = true;
        exibeMensagem = true;
      }
      cxGridDistribuicaoRedeDBBTV->Editable = false;
      Q_Item_PedidoAfterScroll(Q_Item_Pedido);
    }

    if (!Coluna(mt, "ID_ESPECIE_COBRANCA").IsNullOrEmpty() && !fechado) {
      auto especies = sales::AbreConsulta(
          "SELECT /*PRG# 270*/ COUNT(DISTINCT EC.ID_ESPECIE_COBRANCA) QUANTIDADE\n"
          "  FROM korva_fin.especie_cobranca EC, korva_fin.especie_cobranca_cliente ECC\n"
          " WHERE ECC.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA AND ECC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
          "   AND korva_fin.pkg_especie_cobranca.especie_cobranca_permitida(EC.ID_ESPECIE_COBRANCA,\n"
          "                                                                 :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1",
          {{"CODIGO_CLIENTE", Coluna(mt, "CODIGO_CLIENTE")},
           {"SEQUENCIAL_CONDICAO_PAGAMENTO", Coluna(mt, "SEQUENCIAL_CONDICAO_PAGAMENTO")}});
      especie_pagamento_cliente_ = especies->FieldByName("QUANTIDADE").AsInteger();
      const bool livre = especie_pagamento_cliente_ != 1 && !gerado && BuscaEspecieCobrancaVenda() == 0;
      Habilita(DBEdit11, livre);
      B_EspeciePagamento->Enabled = livre;
    }

    if (gerado) {
      B_FecharPedido->Enabled = false;
      if (condicao != "FATURADO") {
        CheckBox1->SetChecked(!Coluna(mt, "DATA_ENTREGA").IsNullOrEmpty());
        CheckBox1->Enabled = true;
        Habilita(AdrockDBDateTimeEdit1, true);
        AdrockDBDateTimeEdit1->ReadOnly = false;
      }
    }
  } catch (const EDatabaseError&) {
    // The rules applied so far stay; the order is shown as they left it.
  }
}

// Agent and client of an existing order, the item buttons of the order's state and origin, the
// re-invoicing panel and the credit request as the opening set them.
void TF_DigitacaoPedidoDetalhe::ReaplicaTravasAbertura() {
  const bool editando = MainTable->State() == data::dsEdit;
  Habilita(DBEdit1, !editando && DBEdit1->Enabled);
  Habilita(DBEdit4, !editando);
  B_Cliente->Enabled = !editando;
  b_representante->Enabled =
      !editando && !(vFiltro_digitacao_pedido == "E" && vRepresentanteDigitando && vTipoRepresentante != "S" &&
                     vTipoRepresentante != "G");
  AplicaBotoesItens();
  B_Altera->Enabled = true;
  const bool reinvoice = Lista.origem == "BO";
  HabilitaControles(*gbAdicionaItensBO, reinvoice && Texto(*MainTable, "SITUACAO_PED") != "Faturado");
  Habilita(DBEdit3, Texto(*MainTable, "SITUACAO") != "F" &&
                        Coluna(*MainTable, "SEQUENCIAL_PEDIDO_ORIGEM").IsNullOrEmpty());
  B_Categoria->Enabled = DBEdit3->Enabled;
  AplicaModoVisualizacao();
}

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido) {
  if (categoriaPedido == 0) return true;
  return !sales::ExisteRegistro(
      "SELECT /*PRG# 270*/ 1 FROM korva_ven.categoria_pedido\n"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO AND NVL(CONSULTA_SIT_CLIENTE_SEFAZ, 1) <> 1",
      {{"SEQUENCIAL_CATEGORIA_PEDIDO", Variant(categoriaPedido)}});
}

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
  if (ValorConfig("codigo_pais_empresa").AsString() != "5860") return;
  auto indice = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ I.CODIGO_INDICE FROM korva_fin.indice I, korva_ven.tabela_preco T\n"
      " WHERE I.CODIGO_INDICE = T.CODIGO_INDICE AND T.NUMERO_TABELA = :NUMERO_TABELA AND T.CODIGO_EMPRESA = :EMPRESA",
      {{"NUMERO_TABELA", Coluna(*MainTable, "NUMERO_TABELA")}, {"EMPRESA", Variant(Lista.cabecalho.EmpresaSelecionada())}});
  vIndiceDolar = indice->IsEmpty() ? 0 : indice->FieldByName("CODIGO_INDICE").AsFloat();
}

bool TF_DigitacaoPedidoDetalhe::refaturamentoSemNotaAutorizada() {
  data::Query& mt = *MainTable;
  if (Coluna(mt, "SEQUENCIAL_PEDIDO_ORIGEM").IsNullOrEmpty()) return false;
  return !sales::ExisteRegistro(
      "SELECT /*PRG# 270*/ 1 FROM korva_mat.nota_saida NS, korva_nfe.nota_fiscal NF\n"
      " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "   AND NF.TIPO_DOCUMENTO = 1 AND NF.SITUACAO = 'A'",
      {{"SEQUENCIAL_PEDIDO", Coluna(mt, "SEQUENCIAL_PEDIDO")}});
}

double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double sequencialCondicaoPagamento, double codigoCategoria,
                                                             double codigoCliente, double codigoEmpresa) {
  auto doCliente = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ EC.ID_ESPECIE_COBRANCA\n"
      "  FROM korva_fin.especie_cobranca EC, korva_fin.especie_cobranca_cliente ECC\n"
      " WHERE ECC.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA AND ECC.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "   AND korva_fin.pkg_especie_cobranca.especie_cobranca_permitida(EC.ID_ESPECIE_COBRANCA,\n"
      "                                                                 :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1\n"
      " ORDER BY NVL(ECC.PADRAO, 0) DESC",
      {{"CODIGO_CLIENTE", Variant(codigoCliente)}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", Variant(sequencialCondicaoPagamento)}});
  double especie = 0;
  if (!doCliente->IsEmpty()) {
    especie = doCliente->FieldByName("ID_ESPECIE_COBRANCA").AsFloat();
  } else {
    auto ultimo = sales::AbreConsulta(
        "SELECT /*PRG# 270*/ NVL(ID_ESPECIE_COBRANCA, 0) ID_ESPECIE_COBRANCA FROM korva_ven.pedido\n"
        " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA\n"
        "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND SITUACAO = 'F'\n"
        " ORDER BY DATA_CRIACAO DESC",
        {{"CODIGO_CLIENTE", Variant(codigoCliente)},
         {"CATEGORIA", Variant(codigoCategoria)},
         {"CODIGO_EMPRESA", Variant(codigoEmpresa)}});
    if (!ultimo->IsEmpty()) especie = ultimo->FieldByName("ID_ESPECIE_COBRANCA").AsFloat();
  }
  if (especie == 0) {
    const data::Query& par = Lista.cabecalho.Q_Parametros;
    if (par.Active() && !par.IsEmpty() && par.FindField("ID_ESPECIE_COBRANCA_PADRAO") != nullptr &&
        !par.FieldByName("ID_ESPECIE_COBRANCA_PADRAO").IsNull())
      especie = par.FieldByName("ID_ESPECIE_COBRANCA_PADRAO").AsFloat();
  }
  return especie;
}

}  // namespace korva
