// The returns order entry's header: the checks and completions as the user leaves each field,
// the discount tab and the search pickers.
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "sales/returns/f_devolucao_digitacao_pedido.h"
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

namespace korva::sales {
namespace {

// Checks and completes the order header as the user leaves each field, writing descriptions and
// linked codes into the record that Pedido() returns. The pickers store the chosen key and then
// call the same exit handler, so typed and picked values meet the same checks. Order matters: the
// agent's exit fills CODIGO_REPRESENTANTE, which the client, category and price-table checks read,
// and the client's exit fills CODIGO_CLIENTE, which the category, section, discount and credit
// steps read. Most failed checks go through Recusa, which ends the handler by exception.
// vFiltro_digitacao_pedido and vFiltroCategoriaVenda select between alternative rules for agents
// and categories.
double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

// A null, an empty text and the text "0" all count as nothing entered, so a zero code skips the
// lookups instead of being refused.
bool Vazio(const data::Field& campo) { return campo.IsNull() || campo.AsString().empty() || campo.AsString() == "0"; }

// True as soon as the query gives one row; the values travel as bound parameters, apart from the
// SQL text.
bool Existe(const std::string& sql, const ParametrosSQL& parametros) { return !ConsultaSQL(sql, parametros)->IsEmpty(); }

// Does not return: Abort raises the silent exception, so callers can go on to read the row or
// write the fields without an else branch. Focus moves back only when an edit was passed and can
// take it.
void Recusa(TWinControl* edit, const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  if (edit != nullptr && edit->CanFocus()) edit->SetFocus();
  Abort();
}

// Agents of the session user's sales teams (only the order's team when it has one).
const char* const kAgentesEquipes =
    "SELECT /*PRG#270*/ E.CODIGO_ENTIDADE \"Código\", NVL(R.NOME_FANTASIA, E.FANTASIA) \"Nome Fantasia\",\n"
    "       R.CODIGO_REPRESENTANTE, NVL(R.NOME_FANTASIA, E.FANTASIA) NOME_FANTASIA\n"
    "  FROM korva_fin.representante R, korva_ven.entidade E, korva_ven.equipe_venda_membro M,\n"
    "       korva_ven.equipe_venda_usuario U, korva_ven.equipe_venda EV\n"
    " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
    "   AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND U.USERNAME = USER";

}  // namespace

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  // Fields can be written only in edit or insert state; leaving the field while merely browsing
  // must change nothing.
  if (pedido.State() != data::dsEdit && pedido.State() != data::dsInsert) return;
  // BuscaValor takes the table, the wanted column, the key column, an optional extra condition and
  // the key's value. The price-table lookups further down use the fourth argument to narrow by
  // company.
  pedido.FieldByName("RAZAO_SOCIAL")
      .SetValue(BuscaValor("korva_fis.Empresa", "Razao_Social", "codigo_empresa", "", pedido.FieldByName("CODIGO_EMPRESA").Value()));
}

void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  const data::Field& regiao = pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA");
  if (pedido.State() != data::dsEdit && pedido.State() != data::dsInsert) return;
  // A nonzero VisualizarPedidos lifts the tie between region and user, so the name is looked up
  // among all regions; otherwise the region must be linked to the session user in regiao_usuario.
  if (VisualizarPedidos() != 0) {
    pedido.FieldByName("REGIAO_VENDA").SetValue(BuscaValor("korva_fin.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", "", regiao.Value()));
    return;
  }
  if (Vazio(regiao)) {
    pedido.FieldByName("REGIAO_VENDA").Clear();
    return;
  }
  const Variant nome = ValorSQL(
      "SELECT RV.NOME FROM korva_fin.regiao_venda RV, korva_fin.regiao_usuario RU WHERE RU.SEQUENCIAL_REGIAO_VENDA = "
      "RV.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER AND RV.SEQUENCIAL_REGIAO_VENDA = :r",
      {{"r", regiao.Value()}});
  // A region that is unknown or not linked to the user gets no message and no Abort, unlike the
  // checks that use Recusa: focus goes back, the name is cleared and the typed code stays.
  if (nome.IsNullOrEmpty()) {
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    pedido.FieldByName("REGIAO_VENDA").Clear();
  } else {
    pedido.FieldByName("REGIAO_VENDA").SetValue(nome);
  }
}

void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  const data::Field& agente = pedido.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE");
  // Nothing is checked while sair is set, when no agent was entered or when the record has no
  // change, so merely passing through the field neither queries nor refuses.
  if (sair || Vazio(agente) || !RegistroAlterado(&pedido)) return;
  // With "E" the agent must belong to a sales team of the session user. With "R" the agent is
  // resolved through the entity alone, without a refusal here. Any other value skips both lookups
  // and goes straight to the sales form and the discounts.
  if (vFiltro_digitacao_pedido == "E") {
    std::string sql = std::string(kAgentesEquipes) + " AND E.CODIGO_ENTIDADE = :entidade";
    ParametrosSQL parametros{{"entidade", agente.Value()}};
    const std::string equipe = pedido.FieldByName("CODIGO_EQUIPE_VENDA").AsString();
    // A blank or 0 team accepts an agent from any of the user's teams; team "7" adds the condition
    // and its parameter together, since one without the other would not bind.
    if (!equipe.empty() && equipe != "0") {
      sql += " AND EV.CODIGO_EQUIPE_VENDA = :equipe";
      parametros.emplace_back("equipe", Variant(equipe));
    }
    auto linha = ConsultaSQL(sql, parametros);
    // While vRepresentanteDigitando is set, no edit is passed: the message and the Abort still
    // happen, but the focus is left where it is.
    if (linha->IsEmpty())
      Recusa(vRepresentanteDigitando ? nullptr : DBEdit1,
             "Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !", mtWarning);
    pedido.FieldByName("CODIGO_REPRESENTANTE").SetValue(linha->FieldByName("CODIGO_REPRESENTANTE").Value());
    pedido.FieldByName("NOME_FANTASIA_REPRESENTANTE").SetValue(linha->FieldByName("NOME_FANTASIA").Value());
  } else if (vFiltro_digitacao_pedido == "R") {
    ReabreCom(Q_Entidade, {{"CODIGO_ENTIDADE", agente.Value()}});
    // An unknown entity code leaves a null id, which both lookups below then receive.
    const Variant entidade = Q_Entidade.IsEmpty() ? Variant::Null() : Q_Entidade.FieldByName("ID_ENTIDADE").Value();
    pedido.FieldByName("CODIGO_REPRESENTANTE")
        .SetValue(BuscaValor("korva_fin.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", "", entidade));
    pedido.FieldByName("NOME_FANTASIA_REPRESENTANTE")
        .SetValue(BuscaValor("korva_ven.ENTIDADE", "FANTASIA", "ID_ENTIDADE", "", entidade));
  }
  // Must follow the branches above, because it looks up the default sales form by the agent code
  // they have just written.
  pedido.FieldByName("FORMA_PEDIDO")
      .SetAsString(VarToStr(BuscaValor("korva_fin.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE", "",
                                       pedido.FieldByName("CODIGO_REPRESENTANTE").Value())));
  // The discounts offered depend on the agent, so they are worked out again once the new agent
  // code is in the record.
  ConfiguraDescontos();
}

// Shows the section panel for a client that has sections. On a new order it also closes the
// price-table field for such a client, because the table then comes from the section chosen in
// DBEdit9Exit. An order being edited keeps the field as it was.
void TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen(data::DataSet& DataSet) {
  data::Query& pedido = Pedido();
  if (pedido.State() != data::dsEdit && pedido.State() != data::dsInsert) return;
  const bool temSecao = !DataSet.IsEmpty() && DataSet.FieldByName("TEM_SECAO").AsInteger() > 0;
  Panel_Secao->Visible = temSecao;
  if (pedido.State() == data::dsInsert) Habilita(*DBEdit5, *B_TabelaPreco, !temSecao);
}

// The refusals all come before the first write to the order, so a refused client leaves the
// client's code and name as they were. The proposals for price table, payment condition and
// payment kind follow, and each fills only a field that is still null, so what the user already
// chose is kept.
void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  const data::Field& clienteDigitado = pedido.FieldByName("CODIGO_ENTIDADE_CLIENTE");
  if (sair || clienteDigitado.IsNull() || !RegistroAlterado(&pedido)) return;
  // Opening this query is also what gives Q_ClienteAfterOpen its data, so the section panel is
  // settled before the focus decision at the end of this handler.
  ReabreCom(Q_Cliente, {{"CODIGO_ENTIDADE", clienteDigitado.Value()}});
  const Variant entidade = Q_Cliente.IsEmpty() ? Variant::Null() : Q_Cliente.FieldByName("ID_ENTIDADE").Value();
  const Variant codigoCliente = BuscaValor("korva_fin.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", "", entidade);
  // TRUNC on both sides drops the time of day, so an order issued at 08:15 matches one typed at
  // 17:40. Any answer other than Yes, including closing the dialog, aborts.
  if (Existe("SELECT 1 FROM korva_ven.pedido WHERE CODIGO_CLIENTE = :c AND TRUNC(DATA_EMISSAO) = TRUNC(:d)",
             {{"c", clienteDigitado.Value()}, {"d", Variant::FromDate(DataServidor())}}) &&
      MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    Abort();
  // Only the latest history row counts: a "B" followed later by another type no longer blocks, and
  // no history at all gives a null, which is not "B".
  const Variant bloqueio = ValorSQL(
      "SELECT H.TIPO FROM korva_fin.historico_bloqueio_cliente H WHERE H.CODIGO_CLIENTE = :c AND H.DATA = "
      "(SELECT MAX(H2.DATA) FROM korva_fin.historico_bloqueio_cliente H2 WHERE H2.CODIGO_CLIENTE = :c)",
      {{"c", clienteDigitado.Value()}});
  if (VarToStr(bloqueio) == "B") Recusa(DBEdit4, "Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
  // The link of client and agent is by their codes: the agent's code the agent's exit filled in, the
  // client's code of the typed client's entity.
  if (!Existe("SELECT 1 FROM korva_fin.cliente_representante WHERE CODIGO_CLIENTE = :c AND CODIGO_REPRESENTANTE = :r",
              {{"c", codigoCliente}, {"r", pedido.FieldByName("CODIGO_REPRESENTANTE").Value()}}))
    Recusa(DBEdit4, "Esse Cliente não é desse Representante!", mtError);
  pedido.FieldByName("CODIGO_CLIENTE").SetValue(codigoCliente);
  pedido.FieldByName("NOME_FANTASIA_CLIENTE").SetValue(BuscaValor("korva_ven.ENTIDADE", "FANTASIA", "ID_ENTIDADE", "", entidade));
  // Has to come after CODIGO_CLIENTE is written, since the special discount also depends on the
  // client's own permission.
  ConfiguraDescontos();
  // Reads the client's code from the record too, so it shows the new client's credit only from
  // this point on.
  AbreSituacaoCliente();
  // A client that was not found counts as having no section, so the price table can still be
  // proposed or typed.
  const bool semSecao = Q_Cliente.IsEmpty() || Q_Cliente.FieldByName("TEM_SECAO").AsInteger() == 0;
  if (semSecao && pedido.FieldByName("NUMERO_TABELA").IsNull()) {
    // Takes the table registered for the client and skips a cancelled one; NVL makes a null flag
    // count as not cancelled.
    const Variant numero = ValorSQL(
        "SELECT TP.NUMERO_TABELA FROM korva_fin.cliente C, korva_ven.tabela_preco TP WHERE TP.SEQUENCIAL_TABELA_PRECO = "
        "C.SEQUENCIAL_TABELA_PRECO AND NVL(TP.CANCELADO, 0) <> 1 AND C.CODIGO_CLIENTE = :c",
        {{"c", codigoCliente}});
    // A table found this way is fixed: the field and its picker are closed. Without one they are
    // opened so that the user can choose.
    if (!numero.IsNullOrEmpty()) {
      pedido.FieldByName("NUMERO_TABELA").SetValue(numero);
      // The description is looked up by table number within the order's company; a null company
      // becomes 0 through Numero, which keeps the condition valid SQL.
      pedido.FieldByName("DESCRICAO_TABELA_PRECO")
          .SetValue(BuscaValor("korva_ven.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA",
                               "CODIGO_EMPRESA = " + FormatFloat("0", Numero(pedido.FieldByName("CODIGO_EMPRESA"))), numero));
      Habilita(*DBEdit5, *B_TabelaPreco, false);
    } else {
      Habilita(*DBEdit5, *B_TabelaPreco, true);
    }
  }
  if (pedido.FieldByName("CODIGO_CONDICAO_PAGAMENTO").IsNull()) {
    auto condicoes = ConsultaSQL(
        "SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO FROM korva_fin.cliente C, korva_fin.condicao_situacao CS, "
        "korva_ven.condicao_pagamento CP WHERE CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND "
        "CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO AND C.CODIGO_CLIENTE = :c",
        {{"c", codigoCliente}});
    // Proposed only when the client's situation allows exactly one condition. With two or more the
    // choice is the user's, and with none the field stays null.
    if (condicoes->RecordCount() == 1) {
      pedido.FieldByName("CODIGO_CONDICAO_PAGAMENTO").SetValue(condicoes->FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value());
      pedido.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(condicoes->FieldByName("DESCRICAO").Value());
    }
  }
  if (pedido.FieldByName("ID_ESPECIE_COBRANCA").IsNull()) {
    // Kept in a member because DBEdit11Exit and B_EspeciePagamentoClick use it to choose between
    // the client's own list of payment kinds and the agent's.
    especie_pagamento_cliente =
        Existe("SELECT 1 FROM korva_fin.especie_cobranca_cliente WHERE CODIGO_CLIENTE = :c", {{"c", codigoCliente}});
    if (especie_pagamento_cliente) {
      auto especies = ConsultaSQL(
          "SELECT E.ID_ESPECIE_COBRANCA, E.DESCRICAO FROM korva_fin.especie_cobranca_cliente EC, korva_fin.especie_cobranca E "
          "WHERE E.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA AND EC.CODIGO_CLIENTE = :c AND EC.PADRAO = 1",
          {{"c", codigoCliente}});
      // Having a list is not enough: just one kind must be marked PADRAO = 1. With no such kind,
      // or with several, nothing is proposed.
      if (especies->RecordCount() == 1) {
        pedido.FieldByName("ID_ESPECIE_COBRANCA").SetValue(especies->FieldByName("ID_ESPECIE_COBRANCA").Value());
        pedido.FieldByName("DESCRICAO_ESPECIE_COBRANCA").SetValue(especies->FieldByName("DESCRICAO").Value());
      }
    }
  }
  // Focus goes to the section when its panel is shown and the field can take it, otherwise to the
  // category. CanFocus is tested first because SetFocus on a control that can't take it fails.
  if (Panel_Secao->Visible && DBEdit9->Enabled && DBEdit9->CanFocus())
    DBEdit9->SetFocus();
  else if (DBEdit3->Enabled && DBEdit3->CanFocus())
    DBEdit3->SetFocus();
}

// Accepts a category linked to the agent, to the client or to either, depending on
// vFiltroCategoriaVenda, and then fills in its description.
void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  const data::Field& categoria = pedido.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
  if (Vazio(categoria) || !RegistroAlterado(&pedido)) return;
  const std::string doAgente =
      "SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM korva_ven.categoria_pedido_representante WHERE CODIGO_REPRESENTANTE = :r";
  const std::string doCliente =
      "SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM korva_ven.categoria_pedido_cliente WHERE CODIGO_CLIENTE = :c";
  std::string ligadas;
  ParametrosSQL parametros{{"cat", categoria.Value()}};
  // 0 looks only at the agent's categories and 1 only at the client's; any other value accepts a
  // category found in either list. Each branch adds just the parameters that its SQL names, so :r
  // is not passed when only the client's list is queried.
  if (vFiltroCategoriaVenda == 0) {
    ligadas = doAgente;
    parametros.emplace_back("r", pedido.FieldByName("CODIGO_REPRESENTANTE").Value());
  } else if (vFiltroCategoriaVenda == 1) {
    ligadas = doCliente;
    parametros.emplace_back("c", pedido.FieldByName("CODIGO_CLIENTE").Value());
  } else {
    ligadas = doAgente + " UNION " + doCliente;
    parametros.emplace_back("r", pedido.FieldByName("CODIGO_REPRESENTANTE").Value());
    parametros.emplace_back("c", pedido.FieldByName("CODIGO_CLIENTE").Value());
  }
  // The chosen list becomes a subquery, so one test on :cat serves all the variants.
  if (!Existe("SELECT 1 FROM (" + ligadas + ") L WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = :cat", parametros))
    Recusa(DBEdit3, "Essa Categoria não pertence a este Cliente ou Representante!", mtWarning);
  pedido.FieldByName("DESCRICAO_CATEGORIA")
      .SetValue(BuscaValor("korva_ven.categoria_pedido", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "", categoria.Value()));
}

// The table must be linked to the order's agent, so the agent's code has to be in the record
// before this check can pass.
void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  const data::Field& numero = pedido.FieldByName("NUMERO_TABELA");
  if (Vazio(numero) || !RegistroAlterado(&pedido)) return;
  std::string sql =
      "SELECT 1 FROM korva_ven.tabela_preco_representante TR, korva_ven.tabela_preco T WHERE T.SEQUENCIAL_TABELA_PRECO = "
      "TR.SEQUENCIAL_TABELA_PRECO AND T.NUMERO_TABELA = :n AND TR.CODIGO_REPRESENTANTE = :r";
  ParametrosSQL parametros{{"n", numero.Value()}, {"r", pedido.FieldByName("CODIGO_REPRESENTANTE").Value()}};
  // When tables are kept per company, the same number can stand for different tables, so the
  // number must also belong to the order's company.
  if (tabela_preco_descentralizada == 1) {
    sql += " AND T.CODIGO_EMPRESA = :e";
    parametros.emplace_back("e", pedido.FieldByName("CODIGO_EMPRESA").Value());
  }
  if (!Existe(sql, parametros)) Recusa(DBEdit5, "Essa Tabela de Preço não pertence a este Representante!", mtError);
  // The description is narrowed by company whatever the setting above; a null company is searched
  // as 0.
  pedido.FieldByName("DESCRICAO_TABELA_PRECO")
      .SetValue(BuscaValor("korva_ven.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA",
                           "CODIGO_EMPRESA = " + FormatFloat("0", Numero(pedido.FieldByName("CODIGO_EMPRESA"))),
                           numero.Value()));
}

// Unlike its neighbours this handler does not test RegistroAlterado, so a filled condition is
// checked again on each exit, even in an unchanged record. A condition is allowed through the
// client's situation: condicao_situacao lists the conditions that each situation accepts.
void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  const data::Field& condicao = pedido.FieldByName("CODIGO_CONDICAO_PAGAMENTO");
  if (Vazio(condicao)) return;
  auto linha = ConsultaSQL(
      "SELECT CP.DESCRICAO FROM korva_ven.condicao_pagamento CP, korva_fin.condicao_situacao CS, korva_fin.cliente C, "
      "korva_ven.entidade E WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO AND "
      "C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE AND "
      "CP.CODIGO_CONDICAO_PAGAMENTO = :cp AND E.CODIGO_ENTIDADE = :c",
      {{"cp", condicao.Value()}, {"c", pedido.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value()}});
  // Recusa does not return, so the row is known to exist when the description is read below.
  if (linha->IsEmpty()) Recusa(DBEdit6, "Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
  pedido.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(linha->FieldByName("DESCRICAO").Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  const data::Field& especie = pedido.FieldByName("ID_ESPECIE_COBRANCA");
  if (Vazio(especie) || !RegistroAlterado(&pedido)) return;
  // The flag set in DBEdit4Exit decides whose list applies: a client with kinds of its own is
  // checked against them alone, and any other client against the agent's kinds. Both queries reach
  // the party through its entity code, which is what the user typed.
  if (especie_pagamento_cliente) {
    if (!Existe("SELECT 1 FROM korva_fin.especie_cobranca_cliente EC, korva_fin.cliente C, korva_ven.entidade E WHERE "
                "C.CODIGO_CLIENTE = EC.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE AND EC.ID_ESPECIE_COBRANCA = :e "
                "AND E.CODIGO_ENTIDADE = :c",
                {{"e", especie.Value()}, {"c", pedido.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value()}}))
      Recusa(DBEdit11, "Essa Espécie de Pagamento não é autorizada para este Cliente!", mtError);
  } else if (!Existe("SELECT 1 FROM korva_fin.especie_cobranca_repres ER, korva_fin.representante R, korva_ven.entidade E "
                     "WHERE R.CODIGO_REPRESENTANTE = ER.CODIGO_REPRESENTANTE AND E.ID_ENTIDADE = R.ID_ENTIDADE AND "
                     "ER.ID_ESPECIE_COBRANCA = :e AND E.CODIGO_ENTIDADE = :r",
                     {{"e", especie.Value()}, {"r", pedido.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").Value()}})) {
    Recusa(DBEdit11, "Essa Espécie de Pagamento não é desse Representante!", mtError);
  }
  pedido.FieldByName("DESCRICAO_ESPECIE_COBRANCA")
      .SetValue(BuscaValor("korva_fin.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", "", especie.Value()));
}

// Choosing a section also chooses the price table: secao_comercial_cliente holds the table for
// each pair of client and section. That table replaces whatever number the order had.
void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  if (pedido.FieldByName("ID_SECAO_COMERCIAL").IsNull() || !RegistroAlterado(&pedido)) return;
  auto linha = ConsultaSQL(
      "SELECT S.DESCRICAO DESCRICAO_SECAO, T.NUMERO_TABELA, T.DESCRICAO FROM korva_ven.secao_comercial S, "
      "korva_ven.secao_comercial_cliente SC, korva_ven.tabela_preco T WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL "
      "AND T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO AND SC.CODIGO_CLIENTE = :c AND S.ID_SECAO_COMERCIAL = :s",
      {{"c", pedido.FieldByName("CODIGO_CLIENTE").Value()}, {"s", pedido.FieldByName("ID_SECAO_COMERCIAL").Value()}});
  // A section not linked to this client is ignored without a message, and the order keeps its
  // current table.
  if (linha->IsEmpty()) return;
  pedido.FieldByName("DESCRICAO_SECAO_COMERCIAL").SetValue(linha->FieldByName("DESCRICAO_SECAO").Value());
  pedido.FieldByName("NUMERO_TABELA").SetValue(linha->FieldByName("NUMERO_TABELA").Value());
  pedido.FieldByName("DESCRICAO_TABELA_PRECO").SetValue(linha->FieldByName("DESCRICAO").Value());
}

// Finds the team only among those of the session user and stores its internal id beside the typed
// code.
void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  if (pedido.FieldByName("CODIGO_EQUIPE_VENDA").IsNull() || !RegistroAlterado(&pedido)) return;
  auto linha = ConsultaSQL(
      "SELECT EV.ID_EQUIPE_VENDA, EV.DESCRICAO FROM korva_ven.equipe_venda EV, korva_ven.equipe_venda_usuario U WHERE "
      "U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = USER AND EV.CODIGO_EQUIPE_VENDA = :e",
      {{"e", pedido.FieldByName("CODIGO_EQUIPE_VENDA").Value()}});
  // For an unknown team, or one the user is not in, the id and the description are cleared
  // together so that they can't describe an earlier team. The typed code stays and nothing is
  // aborted.
  if (linha->IsEmpty()) {
    pedido.FieldByName("DESCRICAO_EQUIPE_VENDA").Clear();
    pedido.FieldByName("ID_EQUIPE_VENDA").Clear();
    return;
  }
  pedido.FieldByName("DESCRICAO_EQUIPE_VENDA").SetValue(linha->FieldByName("DESCRICAO").Value());
  pedido.FieldByName("ID_EQUIPE_VENDA").SetValue(linha->FieldByName("ID_EQUIPE_VENDA").Value());
}

// Shows just the discounts that the agent may give. It is called after the agent and again after
// the client, since each can change the result; until both are in the record, the special discount
// stays hidden.
void TF_DevolucaoDigitacaoPedido::ConfiguraDescontos() {
  data::Query& pedido = Pedido();
  auto agente = ConsultaSQL(
      "SELECT NVL(desconto_promocional, 0) desconto_promocional, NVL(desconto_concedido, 0) desconto_concedido, "
      "NVL(desconto_especial, 0) desconto_especial FROM korva_fin.representante WHERE codigo_representante = :r",
      {{"r", pedido.FieldByName("CODIGO_REPRESENTANTE").Value()}});
  const Variant especialCliente = BuscaValor("korva_fin.cliente", "NVL(permitir_desconto_especial, 0)", "codigo_cliente",
                                             "", pedido.FieldByName("CODIGO_CLIENTE").Value());
  const int promocional = agente->IsEmpty() ? 0 : agente->FieldByName("DESCONTO_PROMOCIONAL").AsInteger();
  const int concedido = agente->IsEmpty() ? 0 : agente->FieldByName("DESCONTO_CONCEDIDO").AsInteger();
  // The special discount needs both permissions: an agent with 1 and a client with 0, or with no
  // client row, gives false.
  const bool especial = !agente->IsEmpty() && agente->FieldByName("DESCONTO_ESPECIAL").AsInteger() == 1 &&
                        !especialCliente.IsNullOrEmpty() && especialCliente.AsDouble() == 1;
  if (promocional != 1 && concedido != 1 && !especial) {
    TabDescontos->TabVisible = false;
    return;
  }
  TabDescontos->TabVisible = true;
  const bool editando = pedido.State() == data::dsEdit || pedido.State() == data::dsInsert;
  // Shows or hides one discount with its label. A hidden one is set to 0 while the record can be
  // written, so that no discount the user can't see stays in the order.
  const auto parte = [&](bool visivel, TDBEdit* edit, TLabel* rotulo, const char* coluna) {
    edit->Visible = visivel;
    rotulo->Visible = visivel;
    if (!visivel && editando) pedido.FieldByName(coluna).SetValue(Variant(0));
  };
  // With promocional 1, concedido 0 and especial false, only DescontoPromocional is shown, while
  // DESCONTO_DUPLICATA and DESCONTO_ESPECIAL become 0.
  parte(promocional == 1, DescontoPromocional, LabelDescontoPromocional, "DESCONTO_PROMOCIONAL");
  // The names differ here: the agent's DESCONTO_CONCEDIDO permission governs the
  // DescontoFinanceiro edit, whose value is kept in DESCONTO_DUPLICATA.
  parte(concedido == 1, DescontoFinanceiro, LabelDescontoFinanceiro, "DESCONTO_DUPLICATA");
  parte(especial, DescontoEspecial, LabelDescontoEspecial, "DESCONTO_ESPECIAL");
}

// Reopens the credit query for the client, company and order now in the record and redraws the
// labels, so it must run after the client's code is written.
void TF_DevolucaoDigitacaoPedido::AbreSituacaoCliente() {
  data::Query& pedido = Pedido();
  ReabreCom(Q_Credito_Cliente, {{"CODIGO_CLIENTE", pedido.FieldByName("CODIGO_CLIENTE").Value()},
                                {"CODIGO_EMPRESA", pedido.FieldByName("CODIGO_EMPRESA").Value()},
                                {"SEQUENCIAL_PEDIDO", pedido.FieldByName("SEQUENCIAL_PEDIDO").Value()}});
  // Gives 0 for a client without a credit row and for a null column, so the labels show zeros and
  // the balance can still be worked out.
  const auto valor = [this](const char* coluna) {
    return Q_Credito_Cliente.IsEmpty() ? 0.0 : Numero(Q_Credito_Cliente.FieldByName(coluna));
  };
  const std::string formato = "#,###,###,##0.00";
  LabelSituacao->Caption = Q_Credito_Cliente.IsEmpty() ? std::string() : Q_Credito_Cliente.FieldByName("DESCRICAO").AsString();
  LabelLimitePedido->Caption = "Limite p/ Pedido " + FormatFloat(formato, valor("LIMITE_PEDIDO"));
  LabelLimiteCredito->Caption = "Limite Crédito " + FormatFloat(formato, valor("LIMITE_CREDITO"));
  LabelDebito->Caption = "Débito " + FormatFloat(formato, valor("LIMITE_DEBITO"));
  // The balance takes off the pending orders as well as the debt: a limit of 10000, a debt of 2500
  // and 1500 pending leave 6000. It goes negative when the two exceed the limit.
  LabelSaldo->Caption =
      "Saldo " + FormatFloat(formato, valor("LIMITE_CREDITO") - valor("LIMITE_DEBITO") - valor("PEDIDOS_PENDENTES"));
}

// --- pickers ---

void TF_DevolucaoDigitacaoPedido::Pesquisa(TDBEdit& edit, const std::string& campo, const std::string& sql,
                                           int resultado, int campoPadrao, int operador,
                                           const WrappedSearchDialog::ValoresPesquisa& valores) {
  // Common path of the pickers. In the calls below, resultado is the position of the key column in
  // the SELECT: 1 where the code comes first and 2 where the description does. Reordering the
  // columns of a query means changing that number too.
  auto pesquisa = CreateForm<TF_PesquisaGlobal2>();
  const Variant escolhido = pesquisa->Open(sql, valores, resultado, campoPadrao, operador, pgWordSearch);
  // Leaving the dialog without a choice changes nothing; the order is not even put into edit
  // state.
  if (escolhido.IsNullOrEmpty()) return;
  data::Query& pedido = Pedido();
  // The record must be in edit or insert state before the field is written, so an order that is
  // only being viewed is switched here, once there is a value to store.
  if (pedido.State() != data::dsEdit && pedido.State() != data::dsInsert) pedido.Edit();
  pedido.FieldByName(campo).SetValue(escolhido);
  // The exit handler is called by hand because storing a value from code does not make the user
  // leave the field. It runs the checks and fills the descriptions; if it refuses, its exception
  // also ends the picker, with the chosen key already in the field.
  if (edit.OnExit) edit.OnExit(&edit);
}

// Lists only the companies for which korva.PERMISSAO_EMPRESA gives 1. The name is shown with its
// code padded to two digits, so company 3 appears as "(03)" followed by its name.
void TF_DevolucaoDigitacaoPedido::SpeedButton1Click(TObject* /*Sender*/) {
  Pesquisa(*DBEdit2, "CODIGO_EMPRESA",
           "SELECT /*PRG#270*/ codigo_empresa \"Código Empresa\", '(' || LPAD(codigo_empresa, 2, '0') || ') ' || "
           "razao_social \"Razão Social\" FROM korva_fis.empresa WHERE korva.PERMISSAO_EMPRESA(codigo_empresa) = 1",
           1, 2, 1);
}

// Uses the same VisualizarPedidos switch as DBEdit7Exit, so the list offers the regions that the
// exit accepts. Change both together.
void TF_DevolucaoDigitacaoPedido::SpeedButton2Click(TObject* /*Sender*/) {
  Pesquisa(*DBEdit7, "SEQUENCIAL_REGIAO_VENDA",
           VisualizarPedidos() != 0
               ? "SELECT /*PRG#270*/ sequencial_regiao_venda \"Código\", nome \"Nome\" FROM korva_fin.regiao_venda"
               : "SELECT /*PRG#270*/ rv.sequencial_regiao_venda \"Código\", rv.nome \"Nome\" FROM korva_fin.regiao_venda "
                 "rv, korva_fin.regiao_usuario ru WHERE ru.sequencial_regiao_venda = rv.sequencial_regiao_venda AND "
                 "ru.usuario = USER",
           1, 2, 1);
}

// Offers the session user's teams through the same join as dbEquipeVendaExit, so a picked team is
// found again there.
void TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick(TObject* /*Sender*/) {
  Pesquisa(*dbEquipeVenda, "CODIGO_EQUIPE_VENDA",
           "SELECT /*PRG#270*/ ev.codigo_equipe_venda \"Código\", ev.descricao \"Descrição\" FROM korva_ven.equipe_venda "
           "ev, korva_ven.equipe_venda_usuario u WHERE u.id_equipe_venda = ev.id_equipe_venda AND u.username = USER "
           "ORDER BY ev.descricao",
           1, 2, 1);
}

void TF_DevolucaoDigitacaoPedido::b_representanteClick(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  std::string sql;
  WrappedSearchDialog::ValoresPesquisa valores;
  // With "R" the agents come from the order's region; every other value, not just "E", lists them
  // by sales team.
  if (vFiltro_digitacao_pedido == "R") {
    // DISTINCT is needed because the joins repeat an agent: with the user filter left out, there
    // is one row for each user linked to the region. The region goes into the text through Numero
    // and FormatFloat, so a null becomes 0.
    sql = "SELECT DISTINCT /*PRG#270*/ E.CODIGO_ENTIDADE \"Código\", NVL(R.NOME_FANTASIA, E.FANTASIA) \"Nome Fantasia\" "
          "FROM korva_fin.representante R, korva_ven.entidade E, korva_fin.regiao_representante RR, "
          "korva_fin.regiao_usuario RU WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = "
          "R.CODIGO_REPRESENTANTE AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA AND "
          "RR.SEQUENCIAL_REGIAO_VENDA = " +
          FormatFloat("0", Numero(pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA"))) +
          (VisualizarPedidos() == 0 ? " AND RU.USUARIO = USER" : "");
  } else {
    sql = "SELECT DISTINCT /*PRG#270*/ E.CODIGO_ENTIDADE \"Código\", NVL(R.NOME_FANTASIA, E.FANTASIA) \"Nome Fantasia\" "
          "FROM korva_fin.representante R, korva_ven.entidade E, korva_ven.equipe_venda_membro M, "
          "korva_ven.equipe_venda_usuario U, korva_ven.equipe_venda EV WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND "
          "M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND "
          "EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND U.USERNAME = USER";
    const std::string equipe = pedido.FieldByName("CODIGO_EQUIPE_VENDA").AsString();
    // Follows the rule of DBEdit1Exit: a blank or 0 team shows the agents of all the user's teams.
    // The value is bound by name and handed to the dialog in valores.
    if (!equipe.empty() && equipe != "0") {
      sql += " AND EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA";
      valores.emplace_back("CODIGO_EQUIPE_VENDA", Variant(equipe));
    }
  }
  Pesquisa(*DBEdit1, "CODIGO_ENTIDADE_REPRESENTANTE", sql, 1, 2, 1, valores);
}

// Lists clients linked to an agent and narrows them to the order's agent once one is set, matching
// the client and agent link that DBEdit4Exit demands.
void TF_DevolucaoDigitacaoPedido::b_ClienteClick(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  std::string sql =
      "SELECT /*PRG#270*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", "
      "C.CGC \"CNPJ\" FROM korva_fin.cliente C, korva_ven.entidade E, korva_fin.cliente_representante CR WHERE "
      "E.ID_ENTIDADE = C.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE";
  if (!pedido.FieldByName("CODIGO_REPRESENTANTE").IsNull())
    sql += " AND CR.CODIGO_REPRESENTANTE = " + FormatFloat("0", Numero(pedido.FieldByName("CODIGO_REPRESENTANTE")));
  // In region mode the client must also be in the order's region; a null region is searched as 0.
  if (vFiltro_digitacao_pedido == "R")
    sql += " AND C.SEQUENCIAL_REGIAO_VENDA = " + FormatFloat("0", Numero(pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA")));
  sql += " ORDER BY E.FANTASIA";
  Pesquisa(*DBEdit4, "CODIGO_ENTIDADE_CLIENTE", sql, 1, 2, 1);
}

// Builds the agent's and the client's lists separately and then uses one or both according to
// vFiltroCategoriaVenda, the setting that DBEdit3Exit checks against.
void TF_DevolucaoDigitacaoPedido::B_CategoriaClick(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  const std::string empresa = FormatFloat("0", Numero(pedido.FieldByName("CODIGO_EMPRESA")));
  // A category whose PERMISSAO_EMPRESA is null or 0 is open to every company; any other value
  // requires a row for the order's company in categoria_pedido_empresa.
  const std::string permitida =
      " AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM korva_ven.categoria_pedido_empresa CE WHERE "
      "CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = " + empresa + "))";
  // TAG tells the two origins apart, 'R' for the agent's list and 'C' for the client's. Both
  // SELECTs need the same four columns in the same order, because they can be joined by UNION and
  // are sorted by position.
  const std::string doAgente =
      "SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", CP.DESCRICAO \"Descrição\", CR.\"DEFAULT\" "
      "\"Default\", 'R' TAG FROM korva_ven.categoria_pedido CP, korva_ven.categoria_pedido_representante CR WHERE "
      "CR.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CR.CODIGO_REPRESENTANTE = " +
      FormatFloat("0", Numero(pedido.FieldByName("CODIGO_REPRESENTANTE"))) + permitida;
  const std::string doCliente =
      "SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", CP.DESCRICAO \"Descrição\", CC.\"DEFAULT\" "
      "\"Default\", 'C' TAG FROM korva_ven.categoria_pedido CP, korva_ven.categoria_pedido_cliente CC WHERE "
      "CC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CC.CODIGO_CLIENTE = " +
      FormatFloat("0", Numero(pedido.FieldByName("CODIGO_CLIENTE"))) + permitida;
  std::string sql;
  // The sort numbers are column positions: 3 is the default mark and 4 is TAG. For setting 2,
  // descending TAG puts 'R' before 'C', so the agent's categories lead; the last branch sorts TAG
  // ascending and the client's lead. A category in both lists appears twice, since its TAG differs
  // and UNION keeps both rows.
  if (vFiltroCategoriaVenda == 0) sql = doAgente + " ORDER BY 3 DESC";
  else if (vFiltroCategoriaVenda == 1) sql = doCliente + " ORDER BY 3 DESC";
  else if (vFiltroCategoriaVenda == 2) sql = doAgente + " UNION " + doCliente + " ORDER BY 4 DESC, 3 DESC, 1 DESC";
  else sql = doAgente + " UNION " + doCliente + " ORDER BY 4, 3, 1 DESC";
  Pesquisa(*DBEdit3, "SEQUENCIAL_CATEGORIA_PEDIDO", sql, 1, 1, 3);
}

// Offers the tables linked to the agent that are not cancelled. The description is the first
// column, so the key is taken from column 2.
void TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  std::string sql =
      "SELECT /*PRG#270*/ T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\" FROM korva_ven.tabela_preco T, "
      "korva_ven.tabela_preco_representante TR WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND "
      "NVL(T.CANCELADO, 0) <> 1 AND TR.CODIGO_REPRESENTANTE = " +
      FormatFloat("0", Numero(pedido.FieldByName("CODIGO_REPRESENTANTE")));
  // The same switch as in DBEdit5Exit: with tables kept per company, only those of the order's
  // company are listed.
  if (tabela_preco_descentralizada == 1)
    sql += " AND T.CODIGO_EMPRESA = " + FormatFloat("0", Numero(pedido.FieldByName("CODIGO_EMPRESA")));
  Pesquisa(*DBEdit5, "NUMERO_TABELA", sql, 2, 1, 1);
}

// Lists the conditions that the client's situation allows, the rule DBEdit6Exit checks. It goes by
// CODIGO_CLIENTE, so until a client is accepted the query looks for client 0.
void TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick(TObject* /*Sender*/) {
  Pesquisa(*DBEdit6, "CODIGO_CONDICAO_PAGAMENTO",
           "SELECT /*PRG#270*/ CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM "
           "korva_ven.condicao_pagamento CP, korva_fin.condicao_situacao CS, korva_fin.cliente C WHERE "
           "CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO AND CS.SEQUENCIAL_SITUACAO_CLIENTE = "
           "C.SEQUENCIAL_SITUACAO_CLIENTE AND C.CODIGO_CLIENTE = " +
               FormatFloat("0", Numero(Pedido().FieldByName("CODIGO_CLIENTE"))),
           2, 1, 1);
}

void TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick(TObject* /*Sender*/) {
  data::Query& pedido = Pedido();
  // DECODE's last argument is its default, so a type without a name here is shown by its raw code.
  const std::string tipo =
      "DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', E.TIPO) \"Tipo\"";
  // Offers the client's own payment kinds or the agent's by the flag that DBEdit11Exit tests, so
  // list and check agree; each variant filters by the code of the party it belongs to.
  const std::string sql =
      especie_pagamento_cliente
          ? "SELECT /*PRG#270*/ E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", " + tipo +
                " FROM korva_fin.especie_cobranca E, korva_fin.especie_cobranca_cliente EC WHERE EC.ID_ESPECIE_COBRANCA "
                "= E.ID_ESPECIE_COBRANCA AND EC.CODIGO_CLIENTE = " +
                FormatFloat("0", Numero(pedido.FieldByName("CODIGO_CLIENTE")))
          : "SELECT /*PRG#270*/ E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", " + tipo +
                " FROM korva_fin.especie_cobranca E, korva_fin.especie_cobranca_repres ER WHERE ER.ID_ESPECIE_COBRANCA "
                "= E.ID_ESPECIE_COBRANCA AND ER.CODIGO_REPRESENTANTE = " +
                FormatFloat("0", Numero(pedido.FieldByName("CODIGO_REPRESENTANTE")));
  Pesquisa(*DBEdit11, "ID_ESPECIE_COBRANCA", sql, 2, 1, 1);
}

// Limited to sections linked to the order's client. The choice then runs DBEdit9Exit, which also
// brings in the section's price table.
void TF_DevolucaoDigitacaoPedido::b_secaoClick(TObject* /*Sender*/) {
  Pesquisa(*DBEdit9, "ID_SECAO_COMERCIAL",
           "SELECT /*PRG#270*/ S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\" FROM korva_ven.secao_comercial "
           "S, korva_ven.secao_comercial_cliente SC WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL AND "
           "SC.CODIGO_CLIENTE = " +
               FormatFloat("0", Numero(Pedido().FieldByName("CODIGO_CLIENTE"))),
           2, 1, 3);
}

}  // namespace korva::sales
