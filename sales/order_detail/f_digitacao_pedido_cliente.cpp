// The client of the order detail: its search (by agent, and by the agent's sales regions in
// region-based entry) and the exit of its field, which checks the client against the agent,
// loads it, and derives the header's defaults (region, category, price table, payment condition,
// billing species) before checking its address registration and that it is active.
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// The WHERE is left open so that B_ClienteClick can append its AND lines and the ORDER BY. The
// inner join on cliente_representante keeps out a client with no agent link at all, and one with
// several links would come back once per link without the DISTINCT.
const char* const kSqlClientesBase =
    "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\",\n"
    "       E.CPF_CNPJ \"CNPJ\"\n"
    "  FROM korva_ven.v_entidade E, korva_fin.cliente C, korva_fin.cliente_representante CR\n"
    " WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n";

// A link counts as active while both its exclusion date and its exclusion user are empty. The
// search and VerificaClienteDoAgente share this text, so a client offered for an agent is judged
// by the same rule on the field's exit. The search without an agent leaves it out, so there a
// client with removed links only is still listed.
const char* const kLigacaoAtiva = "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n";

// Null, empty text and 0 all count as not filled. The callers use it on the sales region, where a
// stored 0 must behave like no region instead of becoming a filter on region 0.
bool Zero(const data::Field& f) { return f.IsNull() || f.AsString().empty() || f.AsFloat() == 0; }

}  // namespace

void TF_DigitacaoPedidoDetalhe::ConstroiCliente() {
  B_Cliente->OnClick = [this](TObject* s) { B_ClienteClick(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit4->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) { DBEdit4KeyDown(s, Key, Shift); };
  // The text is set once here; CarregaCliente only changes the parameter and reopens the query.
  Q_Entidade.SQL.SetText("SELECT /*PRG# 270*/ ID_ENTIDADE FROM korva_ven.entidade WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
}

// F3 goes through the button's Click and only while the button is enabled, so the keyboard cannot
// open a search that the screen has locked. Escape goes back to DBEdit1, or to the panel when that
// field cannot take the focus.
void TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3 && B_Cliente->Enabled) B_Cliente->Click();
  if (Key == VK_ESCAPE && !sales::TentaFocar(DBEdit1)) sales::TentaFocar(Panel_AgenteCliente);
}

// Loads the agent's sales regions into korva.clausula_in under key 2, the key that the search and
// VerificaClienteDoAgente both read in their IN subquery. It has to run before either query does,
// and it clears the key first so that regions of an earlier agent do not widen the filter.
void TF_DigitacaoPedidoDetalhe::PreencheRegioesAgente() {
  LimpaClausulaIn(2);
  auto regioes = sales::AbreConsulta(
      "SELECT DISTINCT SEQUENCIAL_REGIAO_VENDA FROM korva_fin.regiao_representante WHERE CODIGO_REPRESENTANTE = :R",
      {{"R", Campo("CODIGO_REPRESENTANTE").AsVariant()}});
  // An agent with no region leaves a single 0 in the list, so the IN subquery matches just clients
  // whose own region is 0, not clients of every region.
  if (regioes->IsEmpty()) InsereClausulaIn(2, Variant(0.0));
  for (regioes->First(); !regioes->Eof(); regioes->Next())
    InsereClausulaIn(2, Variant(regioes->FieldByName("SEQUENCIAL_REGIAO_VENDA").AsFloat()));
}

// Builds the search in three forms. Outside region mode it filters by the agent, if there is one.
// In region mode ("R") with an agent it also filters by the order's region or, when none is set,
// by the agent's regions. In region mode without an agent it adds no filter. Each placeholder
// added to the text needs its pair in valores.
void TF_DigitacaoPedidoDetalhe::B_ClienteClick(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit4);
  std::string sql = kSqlClientesBase;
  WrappedSearchDialog::ValoresPesquisa valores;
  const bool temAgente = !Campo("CODIGO_REPRESENTANTE").IsNull();
  bool executaSaida = false;
  if (vFiltro_digitacao_pedido != "R") {
    if (temAgente) {
      sql += "   AND CR.CODIGO_REPRESENTANTE = :AGENTE\n" + std::string(kLigacaoAtiva);
      valores.push_back({"AGENTE", Variant(static_cast<double>(StrToIntDef(Campo("CODIGO_REPRESENTANTE").AsString(), 0)))});
    }
  } else if (temAgente) {
    sql += "   AND CR.CODIGO_REPRESENTANTE = :AGENTE\n" + std::string(kLigacaoAtiva);
    valores.push_back({"AGENTE", Campo("CODIGO_REPRESENTANTE").AsVariant()});
    if (!Zero(Campo("SEQUENCIAL_REGIAO_VENDA"))) {
      sql += "   AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO\n";
      valores.push_back({"REGIAO", Campo("SEQUENCIAL_REGIAO_VENDA").AsVariant()});
    } else {
      // The list must be filled before the dialog opens, because the SQL added below reads it when
      // it runs.
      PreencheRegioesAgente();
      sql += "   AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM korva.clausula_in WHERE CHAVE = 2)\n";
    }
    // Only a region mode search with an agent ends in the full exit of the field, with its checks;
    // the others go straight to CarregaClienteRegiaoAgente.
    executaSaida = true;
  }
  sql += " ORDER BY 2";
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  const Variant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "", valores);
  // A null code means nothing was chosen, and the client already on the order stays as it was.
  if (codigo.IsNull()) return;
  Campo("CODIGO_ENTIDADE_CLIENTE").SetValue(codigo);
  if (executaSaida)
    DBEdit4Exit(DBEdit4);
  else
    CarregaClienteRegiaoAgente();
}

// Runs when the user leaves the field and also straight from B_ClienteClick. The order matters:
// first the client is matched against the agent, then it is loaded with its defaults, and the
// discounts, freight, credit and active check come after, since they work on the loaded client. An
// Abort in the agent check skips all the rest.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(TObject* /*Sender*/) {
  data::Query& mt = *MainTable;
  const bool editando = mt.State() == data::dsEdit || mt.State() == data::dsInsert;
  // An emptied field drops the client data derived from it, but only while the record is being
  // edited, because the fields cannot be written in browse state. None of the later checks run
  // without a client.
  if (DBEdit4->DisplayText().empty()) {
    if (editando) {
      Campo("CODIGO_CLIENTE").Clear();
      Campo("NOME_CLIENTE").Clear();
      vUf_Cliente.clear();
    }
    return;
  }
  // A client typed before any agent takes this path. The agent field is read again for verifica
  // below, so an agent filled in by this call is checked like a typed one.
  if (Campo("CODIGO_ENTIDADE_REPRESENTANTE").IsNull() && !Campo("CODIGO_ENTIDADE_CLIENTE").IsNull() &&
      RegistroAlterado(MainTable))
    CarregaClienteRegiaoAgente();
  // Must be set before VerificaClienteDoAgente and CarregaCliente, which compare it with
  // vcodClienteAntigo to tell whether the client was changed.
  vcodClienteNovo = Campo("CODIGO_ENTIDADE_CLIENTE").AsFloat();

  // An order that is merely being looked at, with nothing altered, is not checked again and keeps
  // its stored defaults.
  const bool verifica = !Campo("CODIGO_ENTIDADE_REPRESENTANTE").IsNull() &&
                        !Campo("CODIGO_ENTIDADE_CLIENTE").IsNull() && RegistroAlterado(MainTable);
  if (verifica) {
    VerificaClienteDoAgente();
    // The conditions are tested again after the check, so the client is loaded only if it is still
    // in the field and sair is not set.
    if (!Campo("CODIGO_ENTIDADE_CLIENTE").IsNull() && RegistroAlterado(MainTable) && !sair) CarregaCliente();
    atualizaQtdeNegociada();
  }

  Visualiza_Descontos();
  // A changed client refreshes its replicated credit history again and proposes its freight.
  if (vcodClienteAntigo != vcodClienteNovo) {
    vExecutouAtualizacaoLimiteCredCliente = false;
    aplicaModalidadeFretePadrao();
  }
  if (!DBEdit4->DisplayText().empty()) AbreCreditoCliente();

  if (Cliente_OK) {
    // The active state belongs to the entity, not to the client, so the client code is first
    // turned into its ID_ENTIDADE. With no entity found the check is skipped.
    const Variant entidade =
        BuscaValor("korva_fin.cliente", "ID_ENTIDADE", "CODIGO_CLIENTE", "", Campo("CODIGO_CLIENTE").AsVariant());
    if (!entidade.IsNullOrEmpty() && EntidadeAtiva(entidade.AsDouble()) == 0)
      sales::Recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                    mtError);
  }
}

// Returns quietly when an active link between client and agent exists, otherwise warns, puts the
// focus back on the client and aborts the exit. Region mode adds a condition on the client's
// region to the same SQL, which is why the text ends inside its WHERE.
void TF_DigitacaoPedidoDetalhe::VerificaClienteDoAgente() {
  std::string sql =
      "SELECT /*PRG# 270*/ 1 FROM korva_fin.cliente_representante CR, korva_fin.cliente C, korva_ven.entidade E\n"
      " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "   AND E.CODIGO_ENTIDADE = :CLIENTE AND CR.CODIGO_REPRESENTANTE = :AGENTE\n" +
      std::string(kLigacaoAtiva);
  sales::ParametrosSql parametros{{"CLIENTE", Campo("CODIGO_ENTIDADE_CLIENTE").AsVariant()},
                                  {"AGENTE", Campo("CODIGO_REPRESENTANTE").AsVariant()}};
  // Outside region mode the link alone decides, and the refused code stays in the field for the
  // user to correct.
  if (vFiltro_digitacao_pedido != "R") {
    if (sales::ExisteRegistro(sql, parametros)) return;
    MessageDlg("Este Cliente não é deste Representante!", mtWarning, TMsgDlgButtons{mbOK});
    sales::TentaFocar(DBEdit4);
    Abort();
  }
  // An unchanged client must belong to the order's region. A changed one may come from any region
  // of the agent: with the order in region 5 and an agent of regions 5 and 8, a new client of
  // region 8 is accepted here, and CarregaCliente then moves the order to region 8.
  if (!Zero(Campo("SEQUENCIAL_REGIAO_VENDA")) && vcodClienteAntigo == vcodClienteNovo) {
    sql += "   AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO\n";
    parametros.push_back({"REGIAO", Campo("SEQUENCIAL_REGIAO_VENDA").AsVariant()});
  } else {
    PreencheRegioesAgente();
    sql += "   AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM korva.clausula_in WHERE CHAVE = 2)\n";
  }
  if (sales::ExisteRegistro(sql, parametros)) return;
  MessageDlg("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!", mtWarning,
             TMsgDlgButtons{mbOK});
  // Region mode also empties the client, so the refused code is not left on the order.
  Campo("CODIGO_ENTIDADE_CLIENTE").Clear();
  sales::TentaFocar(DBEdit4);
  Abort();
}

// Loads the client and then proposes the header's defaults in a fixed order, because each step
// reads what earlier ones wrote: the payment conditions are filtered with the price table, and the
// billing species with the payment condition.
void TF_DigitacaoPedidoDetalhe::CarregaCliente() {
  // Clearing the species first keeps the previous client's one from surviving, since
  // SugereEspecieCobranca fills the field anew only when it is empty or the record is altered.
  Campo("ID_ESPECIE_COBRANCA").Clear();
  Q_Entidade.Close();
  Q_Entidade.ParamByName("CODIGO_ENTIDADE").SetValue(Campo("CODIGO_ENTIDADE_CLIENTE").AsVariant());
  Q_Entidade.Open();
  AbreCliente();
  const bool existe = !Q_Cliente.IsEmpty();
  // A code that finds no client writes nulls here, so the code, name and state of the previous
  // client do not stay on the order.
  Campo("CODIGO_CLIENTE").SetValue(existe ? Q_Cliente.FieldByName("CODIGO_CLIENTE").Value() : Variant::Null());
  Campo("NOME_CLIENTE").SetValue(existe ? Q_Cliente.FieldByName("NOME").Value() : Variant::Null());
  vUf_Cliente = existe ? Q_Cliente.FieldByName("UF").AsString() : std::string();
  Tab_Exp->TabVisible = vUf_Cliente == "EX";
  if (existe) {
    ExibeLimitesRede();
    Label20->Caption = Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO").AsString() == "D" ? "Limite p/ Dia" : "Limite p/ Pedido";
  }
  Visualiza_Descontos();
  Cliente_OK = true;
  AbreLocalEntrega(Variant(0));
  PreencheLabelsLocalEntrega(false);

  // Sales region.
  if (Zero(Campo("SEQUENCIAL_REGIAO_VENDA")) || vcodClienteAntigo != vcodClienteNovo) {
    const Variant regiao =
        BuscaValor("korva_fin.cliente", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", "", Campo("CODIGO_CLIENTE").AsVariant());
    if (regiao.IsNullOrEmpty())
      sales::Recusa(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou "
                    "informe uma região \r na tela de seleção de pedidos.",
                    mtInformation);
    Campo("SEQUENCIAL_REGIAO_VENDA").SetValue(regiao);
    Campo("REGIAO_VENDA").SetValue(BuscaValor("korva_fin.regiao_venda", "NOME", "SEQUENCIAL_REGIAO_VENDA", "", regiao));
  }

  SugereCategoria();
  SugereTabelaPreco();
  SugereCondicaoPagamento();
  SugereEspecieCobranca();
  VerificaEnderecoCliente();

  // Read only after SugereEspecieCobranca, which may have just changed the species and its type.
  pnlSituacaoPagamento->Visible = Campo("TIPO_ESPECIE_COBRANCA").AsString() == "CT";
  AjustaPainelSituacaoCliente();
  FocaPrimeiroCampoPendente();
}

// Works only on a new order whose agent is confirmed. The pairs are listed in the order of entry,
// and the first flag still false decides where the focus goes; VerificaCabecalhoCompleto is
// reached only when every flag is true.
void TF_DigitacaoPedidoDetalhe::FocaPrimeiroCampoPendente() {
  if (MainTable->State() != data::dsInsert || !Agente_OK) return;
  const std::pair<bool, TWinControl*> campos[] = {
      {Cliente_OK, DBEdit4},          {Secao_OK, DBEdit9},           {Categoria_OK, DBEdit3},
      {TabelaPreco_OK, DBEdit5},      {CondicaoPagamento_OK, DBEdit6}, {EspeciePagamento_OK, DBEdit11},
      {NotaDevolucao_Ok, DBNotaDevolucao}, {DataEntrega_OK, AdrockDBDateTimeEdit1},
      {QuantidadePrevista_OK, nullptr}};
  for (const auto& [ok, campo] : campos) {
    if (ok) continue;
    sales::TentaFocar(campo);
    return;
  }
  VerificaCabecalhoCompleto();
}

// Proposes a category from those linked to the agent (vFiltroCategoriaVenda 0), to the client (1)
// or to both (any other value). It runs when the category is empty or the record is altered.
void TF_DigitacaoPedidoDetalhe::SugereCategoria() {
  if (sair || !(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull() || RegistroAlterado(MainTable))) return;
  const std::string fonte =
      vFiltroCategoriaVenda == 0 ? "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO CODIGO, C.DESCRICAO, NVL(X.\"DEFAULT\", 0) PADRAO,\n"
                                   "       NVL(C.CATEGORIA_DEFAULT, 0) CATEGORIA_DEFAULT, 'R' TIPO\n"
                                   "  FROM korva_ven.categoria_pedido C, korva_ven.categoria_pedido_representante X\n"
                                   " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                   "   AND X.CODIGO_REPRESENTANTE = :AGENTE"
      : vFiltroCategoriaVenda == 1
          ? "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO CODIGO, C.DESCRICAO, NVL(X.\"DEFAULT\", 0) PADRAO,\n"
            "       NVL(C.CATEGORIA_DEFAULT, 0) CATEGORIA_DEFAULT, 'C' TIPO\n"
            "  FROM korva_ven.categoria_pedido C, korva_ven.categoria_pedido_cliente X\n"
            " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_CLIENTE = :CLIENTE"
          : "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO CODIGO, C.DESCRICAO, NVL(X.\"DEFAULT\", 0) PADRAO,\n"
            "       NVL(C.CATEGORIA_DEFAULT, 0) CATEGORIA_DEFAULT, 'R' TIPO\n"
            "  FROM korva_ven.categoria_pedido C, korva_ven.categoria_pedido_representante X\n"
            " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_REPRESENTANTE = :AGENTE\n"
            "UNION\n"
            "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, NVL(X.\"DEFAULT\", 0), NVL(C.CATEGORIA_DEFAULT, 0), 'C'\n"
            "  FROM korva_ven.categoria_pedido C, korva_ven.categoria_pedido_cliente X\n"
            " WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_CLIENTE = :CLIENTE";
  // With both sources, 2 sorts TIPO descending, so the agent's rows ('R') come before the client's
  // ('C'), and 3 puts the client's first. The order matters because only the first row is tested
  // and taken below.
  const std::string ordem = vFiltroCategoriaVenda == 2   ? " ORDER BY TIPO DESC, PADRAO DESC, CATEGORIA_DEFAULT DESC"
                            : vFiltroCategoriaVenda == 3 ? " ORDER BY TIPO ASC, PADRAO DESC, CATEGORIA_DEFAULT DESC"
                                                         : " ORDER BY PADRAO DESC, CATEGORIA_DEFAULT DESC";
  sales::ParametrosSql parametros;
  // The parameters follow the text chosen above: 0 has only :AGENTE, 1 only :CLIENTE, and the
  // union has both.
  if (vFiltroCategoriaVenda != 1) parametros.push_back({"AGENTE", Campo("CODIGO_REPRESENTANTE").AsVariant()});
  if (vFiltroCategoriaVenda != 0) parametros.push_back({"CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()});
  auto categorias = sales::AbreConsulta("SELECT * FROM (" + fonte + ")" + ordem, parametros);
  // Counts codes, not rows: a category linked to both agent and client comes twice from the union,
  // as 'R' and as 'C', yet is still a single choice.
  auto distintas = sales::AbreConsulta("SELECT COUNT(DISTINCT CODIGO) QTDE FROM (" + fonte + ")", parametros);
  const bool semCategoria = Campo("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull() || Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat() == 0;
  // A category is taken only when there is no doubt: one distinct code, or a first row marked as
  // default. Three categories with no default leave the choice to the user. On an existing order a
  // category already filled in is never replaced.
  if (!categorias->IsEmpty() &&
      (distintas->FieldByName("QTDE").AsInteger() == 1 || categorias->FieldByName("PADRAO").AsInteger() == 1) &&
      (MainTable->State() == data::dsInsert || semCategoria)) {
    Campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(categorias->FieldByName("CODIGO").Value());
    Campo("DESCRICAO_CATEGORIA").SetValue(categorias->FieldByName("DESCRICAO").Value());
    DBEdit3Exit(DBEdit3);
  }
  // Taken from the field and not from the suggestion, so a category that was already on the order
  // counts as well.
  Categoria_OK = Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat() != 0;
}

// Looks for a price table first among the client's, then among the agent's. A client with sections
// leaves at once, before Secao_OK is set, so the section stays pending and no table is proposed
// here.
void TF_DigitacaoPedidoDetalhe::SugereTabelaPreco() {
  if (!Q_Cliente.IsEmpty() && Q_Cliente.FieldByName("TEM_SECAO").AsInteger() != 0) return;
  Secao_OK = true;
  if (sair || !(Campo("NUMERO_TABELA").IsNull() || RegistroAlterado(MainTable))) return;
  const data::Query& par = Lista.cabecalho.Q_Parametros;
  // With decentralized tables only those of the selected company are considered. The SQL condition
  // and its EMPRESA parameter are added under the same test, so they must stay together.
  const bool descentralizada =
      par.Active() && !par.IsEmpty() && par.FieldByName("TABELA_PRECO_DESCENTRALIZADA").AsInteger() == 1;
  const std::string empresa = descentralizada ? "   AND T.CODIGO_EMPRESA = :EMPRESA\n" : "";
  sales::ParametrosSql base;
  if (descentralizada) base.push_back({"EMPRESA", Variant(Lista.cabecalho.EmpresaSelecionada())});
  auto aplica = [this](const data::Query& t) {
    Campo("NUMERO_TABELA").SetValue(t.FieldByName("NUMERO_TABELA").Value());
    Campo("DESCRICAO_TABELA_PRECO").SetValue(t.FieldByName("DESCRICAO").Value());
    AplicaTabelaPreco(t.FieldByName("TIPO_QTDE_NEGOCIADA").AsString(), t.FieldByName("VARIACAO_UNIDADE_VENDIDA").AsInteger());
    TabelaPreco_OK = true;
  };
  sales::ParametrosSql doCliente = base;
  doCliente.push_back({"CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()});
  auto tabelas = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ T.NUMERO_TABELA, T.DESCRICAO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,\n"
      "       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
      "  FROM korva_fin.cliente_tabela_preco CT, korva_ven.tabela_preco T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO AND CT.CODIGO_CLIENTE = :CLIENTE\n"
      "   AND NVL(T.CANCELADO, 0) <> 1\n" + empresa + " ORDER BY NVL(CT.PADRAO, 0) DESC",
      doCliente);
  // The client's default table sorts first and is applied; without a default, the first row is
  // used. The field stays open for a choice only when there are two or more: a single table is
  // applied and locked.
  if (!tabelas->IsEmpty()) {
    aplica(*tabelas);
    const bool varias = tabelas->RecordCount() >= 2;
    Habilita(DBEdit5, varias);
    B_TabelaPreco->Enabled = varias;
  } else {
    Habilita(DBEdit5, true);
    B_TabelaPreco->Enabled = true;
  }
  // A table already in the field, whether just applied or there before, ends the search; the
  // agent's tables are only a fallback.
  if (!Campo("NUMERO_TABELA").IsNull()) return;
  sales::ParametrosSql doAgente = base;
  doAgente.push_back({"AGENTE", Campo("CODIGO_REPRESENTANTE").AsVariant()});
  auto doRepresentante = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ T.NUMERO_TABELA, T.DESCRICAO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,\n"
      "       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
      "  FROM korva_ven.tabela_preco_representante TR, korva_ven.tabela_preco T\n"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO AND TR.CODIGO_REPRESENTANTE = :AGENTE\n"
      "   AND NVL(T.CANCELADO, 0) <> 1\n" + empresa,
      doAgente);
  // One table for the agent is applied and locked. With two or more, none is picked and the field
  // stays open, as the client step above left it.
  if (doRepresentante->RecordCount() == 1) {
    aplica(*doRepresentante);
    Habilita(DBEdit5, false);
    B_TabelaPreco->Enabled = false;
  } else if (doRepresentante->IsEmpty()) {
    Habilita(DBEdit5, true);
    B_TabelaPreco->Enabled = true;
  }
}

// Payment conditions allowed for the client's situation, optionally just the main ones.
// SqlCondicoesAdmitidas is spliced into the middle of the WHERE, so its text has to continue it
// with AND and leave room for another AND line.
std::string TF_DigitacaoPedidoDetalhe::SqlCondicoesDaSituacao(bool principal) {
  return "SELECT /*PRG# 270*/ DISTINCT CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
         "  FROM korva_ven.condicao_pagamento CP, korva_fin.condicao_situacao CS, korva_fin.cliente C\n"
         " WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
         "   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND C.CODIGO_CLIENTE = :CLIENTE\n" +
         SqlCondicoesAdmitidas() + (principal ? "   AND CS.PRINCIPAL = 1\n" : "");
}

void TF_DigitacaoPedidoDetalhe::SugereCondicaoPagamento() {
  if (sair || !(Campo("CODIGO_CONDICAO_PAGAMENTO").IsNull() || RegistroAlterado(MainTable))) return;
  const sales::ParametrosSql parametros{{"CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()},
                                        {"NUMERO_TABELA", Campo("NUMERO_TABELA").AsVariant()}};
  auto aplica = [this](const data::Query& c) {
    Campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(c.FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value());
    Campo("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(c.FieldByName("DESCRICAO").Value());
    Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(c.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value());
  };
  auto condicoes = sales::AbreConsulta(SqlCondicoesDaSituacao(false), parametros);
  // A single condition leaves nothing to choose, so it is applied, locked and marked as confirmed.
  if (condicoes->RecordCount() == 1) {
    aplica(*condicoes);
    Habilita(DBEdit6, false);
    B_CondicaoPagamento->Enabled = false;
    CondicaoPagamento_OK = true;
    return;
  }
  auto principal = sales::AbreConsulta(SqlCondicoesDaSituacao(true), parametros);
  // The main condition is only a proposal: the field stays open and CondicaoPagamento_OK is not
  // set here.
  if (!principal->IsEmpty()) aplica(*principal);
  Habilita(DBEdit6, true);
  B_CondicaoPagamento->Enabled = true;
}

// Works in two passes. The first, only while editing, fixes the species when the client's links,
// the sale or the agent leave a single answer. The second goes through the species that the
// payment condition permits and decides whether the field stays open.
void TF_DigitacaoPedidoDetalhe::SugereEspecieCobranca() {
  const bool editando = MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert;
  auto trava = [this]() {
    DBEdit11->ReadOnly = true;
    B_EspeciePagamento->Enabled = false;
  };
  if (editando) {
    auto doCliente = sales::AbreConsulta(
        "SELECT /*PRG# 270*/ ID_ESPECIE_COBRANCA FROM korva_fin.especie_cobranca_cliente WHERE CODIGO_CLIENTE = :C",
        {{"C", Variant(static_cast<double>(StrToIntDef(DBEdit4->DisplayText(), 0)))}});
    if (doCliente->RecordCount() == 1) {
      Campo("ID_ESPECIE_COBRANCA").SetValue(doCliente->FieldByName("ID_ESPECIE_COBRANCA").Value());
      DBEdit11Exit(DBEdit11);
      // Locked after DBEdit11Exit, so the field's own exit has already handled the new species.
      trava();
    } else if (doCliente->IsEmpty()) {
      if (BuscaEspecieCobrancaVenda() != 0) {
        AplicaEspeciePadrao();
        trava();
      } else {
        auto doAgente = sales::AbreConsulta(
            "SELECT /*PRG# 270*/ ID_ESPECIE_COBRANCA FROM korva_fin.especie_cobranca_repres WHERE CODIGO_REPRESENTANTE = :R",
            {{"R", Variant(static_cast<double>(StrToIntDef(DBEdit1->DisplayText(), 0)))}});
        if (doAgente->RecordCount() == 1) {
          Campo("ID_ESPECIE_COBRANCA").SetValue(doAgente->FieldByName("ID_ESPECIE_COBRANCA").Value());
          DBEdit11Exit(DBEdit11);
          trava();
        }
      }
    }
  }
  if (sair || !(Campo("ID_ESPECIE_COBRANCA").IsNull() || RegistroAlterado(MainTable))) return;
  especie_pagamento_cliente_padrao = 0;
  auto permitidas = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA,\n"
      "       NVL(X.PADRAO, 0) PADRAO\n"
      "  FROM korva_fin.especie_cobranca_cliente X, korva_fin.especie_cobranca E\n"
      " WHERE E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA AND X.CODIGO_CLIENTE = :C\n"
      "   AND korva_fin.pkg_especie_cobranca.especie_cobranca_permitida(E.ID_ESPECIE_COBRANCA, :CONDICAO) = 1\n"
      " ORDER BY NVL(X.PADRAO, 0) DESC",
      {{"C", Campo("CODIGO_CLIENTE").AsVariant()}, {"CONDICAO", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant()}});
  // Sums the default flags: 1, 0, 0 gives 1 and the default is clear, while two defaults give 2
  // and neither is applied. The default is the first row thanks to the ORDER BY, which is why the
  // cursor goes back to First before it is used.
  int padroes = 0;
  for (permitidas->First(); !permitidas->Eof(); permitidas->Next()) padroes += permitidas->FieldByName("PADRAO").AsInteger();
  permitidas->First();
  especie_pagamento_cliente_ = permitidas->RecordCount();
  especie_pagamento_cliente_padrao = padroes;
  auto aplica = [this](const data::Query& e) {
    Campo("ID_ESPECIE_COBRANCA").SetValue(e.FieldByName("ID_ESPECIE_COBRANCA").Value());
    EscreveEspecie(e);
  };
  if (especie_pagamento_cliente_ == 1) {
    aplica(*permitidas);
    Habilita(DBEdit11, false);
    B_EspeciePagamento->Enabled = false;
    EspeciePagamento_OK = true;
  } else {
    if (padroes == 1) aplica(*permitidas);
    // With several species, or none, the user may choose only if BuscaEspecieCobrancaVenda returns
    // 0.
    const bool livre = BuscaEspecieCobrancaVenda() == 0;
    Habilita(DBEdit11, livre);
    B_EspeciePagamento->Enabled = livre;
  }
  // The agent's species is consulted only when the client has several and no default among them,
  // and it is used only if the agent has exactly one.
  if (especie_pagamento_cliente_ > 1 && padroes == 0) {
    auto doAgente = sales::AbreConsulta(
        "SELECT /*PRG# 270*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA\n"
        "  FROM korva_fin.especie_cobranca_repres X, korva_fin.especie_cobranca E\n"
        " WHERE E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA AND X.CODIGO_REPRESENTANTE = :R",
        {{"R", Campo("CODIGO_REPRESENTANTE").AsVariant()}});
    if (doAgente->RecordCount() == 1) aplica(*doAgente);
  }
}

// Checks two postal codes in turn, the entity's and the client's own, each with its own messages.
// A source that returns no row is skipped.
void TF_DigitacaoPedidoDetalhe::VerificaEnderecoCliente() {
  if (Campo("CODIGO_CLIENTE").IsNull()) return;
  struct Origem {
    const char* sql;
    const char* semCep;
    const char* semCidade;
  } origens[] = {
      {"SELECT /*PRG# 270*/ E.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE, CP.CEP CEP_CADASTRADO\n"
       "  FROM korva_ven.entidade E JOIN korva_fin.cliente C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
       "  LEFT JOIN korva_fin.cep CP ON CP.CEP = E.CEP LEFT JOIN korva_fin.cidade CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
       " WHERE E.CODIGO_ENTIDADE = :CODIGO_CLIENTE",
       "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!",
       "Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: "},
      {"SELECT /*PRG# 270*/ C.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE, CP.CEP CEP_CADASTRADO\n"
       "  FROM korva_fin.cliente C\n"
       "  LEFT JOIN korva_fin.cep CP ON CP.CEP = C.CEP LEFT JOIN korva_fin.cidade CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
       " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE",
       "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!",
       "Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: "},
  };
  for (const Origem& o : origens) {
    auto q = sales::AbreConsulta(o.sql, {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").AsVariant()}});
    if (q->IsEmpty()) continue;
    if (q->FieldByName("CEP").IsNull()) sales::Recusa(o.semCep, mtWarning);
    // The LEFT JOINs keep the row when the postal code is not registered or has no city. Both
    // cases show up as a null ID_CIDADE and get this message, which would be lost with inner
    // joins.
    if (q->FieldByName("ID_CIDADE").IsNull()) sales::Recusa(o.semCidade + q->FieldByName("CEP").AsString(), mtWarning);
    if (q->FieldByName("CODIGO_MUNICIPIO_IBGE").IsNull())
      sales::Recusa("Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: " +
                        sales::TextoNumero(q->FieldByName("ID_CIDADE").Value()) + " - " +
                        q->FieldByName("DESCRICAO").AsString(),
                    mtWarning);
  }
}

}  // namespace korva
