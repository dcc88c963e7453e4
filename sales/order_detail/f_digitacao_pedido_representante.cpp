// The agent and the sales team of the order detail: their searches, F3 keys and exit checks by
// the entry filter ('R' by sales region, 'E' by sales team, other values unchecked), and the
// client's sales region and agents after a client was chosen.
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// Opens the shared search window and gives the chosen code, or null when nothing was chosen, which
// is what the callers test. The values are bound to the named parameters in the SQL, so text from
// the order does not become part of the statement.
Variant Pesquisa(const std::string& sql, int coluna, int operador, const WrappedSearchDialog::ValoresPesquisa& valores) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  return F_PesquisaGlobal5->Open(sql, 1, coluna, operador, pgWordSearch, "", valores);
}

// Null and empty text are tested before AsFloat, so a field without content is not converted to a
// number.
bool Zero(const data::Field& f) { return f.IsNull() || f.AsString().empty() || f.AsFloat() == 0; }

// A sales-team code that names a team ('0' counts as none).
bool TemEquipe(const data::Field& f) {
  // The code is handled as text, and the queries compare it through TO_CHAR for the same reason.
  // Only the exact text "0" means no team.
  const std::string codigo = f.IsNull() ? std::string() : f.AsString();
  return !codigo.empty() && codigo != "0";
}

const char* const kRegiaoMensagem =
    " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma "
    "região \r na tela de seleção de pedidos.";

}  // namespace

// Connects the fields and buttons to their handlers. F3 in a field does what its search button
// does, and only while that button is enabled, so disabling the button also closes the keyboard
// way.
void TF_DigitacaoPedidoDetalhe::ConstroiRepresentante() {
  b_representante->OnClick = [this](TObject* s) { b_representanteClick(s); };
  DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_representante->Enabled) b_representanteClick(b_representante);
  };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  // This button is created here, so the line must stay ahead of the ones that use it.
  b_EquipeVenda = Add<TSpeedButton>("b_EquipeVenda", Panel_EquipeVenda);
  b_EquipeVenda->OnClick = [this](TObject* s) { b_EquipeVendaClick(s); };
  dbEquipeVenda->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_EquipeVenda->Enabled) b_EquipeVenda->Click();
  };
  dbEquipeVenda->OnExit = [this](TObject* s) { dbEquipeVendaExit(s); };
  DBEdit4->OnEnter = [this](TObject* s) { DBEdit4Enter(s); };
}

// Zero limits the agent search and check to the user's own sales regions; another value lifts that
// limit. With the permission query closed or empty the answer is zero, the stricter case.
int TF_DigitacaoPedidoDetalhe::VisualizarPedidos() const {
  const data::Query& permissao = Lista.cabecalho.Q_VerificaPermissao;
  if (!permissao.Active() || permissao.IsEmpty()) return 0;
  return permissao.FieldByName("VISUALIZAR_PEDIDOS").AsInteger();
}

// Builds the search that fits the entry filter and passes the chosen agent through the same exit
// checks as a typed one. The narrowing conditions are added only for data the order already has,
// so an empty order searches more widely.
void TF_DigitacaoPedidoDetalhe::b_representanteClick(TObject* /*Sender*/) {
  sales::TentaFocar(DBEdit1);
  WrappedSearchDialog::ValoresPesquisa valores;
  std::string sql;
  // Each filter other than "R" searches by sales team, including the values for which the exit
  // makes no check.
  if (vFiltro_digitacao_pedido != "R") {
    sql =
        "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", R.NOME_FANTASIA \"Nome Fantasia\", R.RAZAO_SOCIAL \"Razão Social\"\n"
        "  FROM korva_fin.representante R, korva_ven.entidade E, korva_ven.equipe_venda_membro EM,\n"
        "       korva_ven.equipe_venda_usuario EU, korva_ven.equipe_venda eqp\n"
        " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND EM.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
        "   AND EU.ID_EQUIPE_VENDA = EM.ID_EQUIPE_VENDA AND eqp.ID_EQUIPE_VENDA = EM.ID_EQUIPE_VENDA\n"
        "   AND EU.USERNAME = USER";
    if (TemEquipe(Campo("CODIGO_EQUIPE_VENDA"))) {
      sql += " AND TO_CHAR(eqp.codigo_equipe_venda) = :CODIGO_EQUIPE_VENDA";
      valores.push_back({"CODIGO_EQUIPE_VENDA", Variant(Campo("CODIGO_EQUIPE_VENDA").AsString())});
    }
    const Variant codigo = Pesquisa(sql, 2, 3, valores);
    // A search closed without a choice leaves the order's agent as it was.
    if (codigo.IsNull()) return;
    Campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(codigo);
    // Setting the field from code does not fire the control's exit event, so the exit is called by
    // hand. The code must be in the field first, because the exit reads it from there.
    DBEdit1Exit(nullptr);
    DBEdit4Exit(b_representante);
    return;
  }
  sql =
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\"\n"
      "  FROM korva_fin.representante R, korva_ven.v_entidade E, korva_fin.regiao_representante RR,\n"
      "       korva_fin.regiao_venda RV, korva_fin.regiao_usuario RU\n"
      " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
      "   AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
      "   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA";
  // A region can have several users, so without this condition the join could repeat an agent; the
  // DISTINCT above removes the repeats.
  if (VisualizarPedidos() == 0) sql += "\n   AND RU.USUARIO = USER";
  // With region 12 on the order only agents of region 12 are offered; without a region, those of
  // all the regions left by the condition above.
  if (!Zero(Campo("SEQUENCIAL_REGIAO_VENDA"))) {
    sql += "\n   AND RV.SEQUENCIAL_REGIAO_VENDA = :REGIAO";
    valores.push_back({"REGIAO", Variant(Campo("SEQUENCIAL_REGIAO_VENDA").AsFloat())});
  }
  const bool temCliente = !Zero(Campo("CODIGO_ENTIDADE_CLIENTE"));
  // With a client chosen only the agents linked to that client are offered. Links marked as
  // removed, by date or by user, do not count.
  if (temCliente) {
    sql +=
        "\n   AND EXISTS (SELECT 1 FROM korva_fin.cliente_representante CR, korva_fin.cliente C, korva_ven.entidade EC\n"
        "                WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
        "                  AND C.ID_ENTIDADE = EC.ID_ENTIDADE AND EC.CODIGO_ENTIDADE = :CLIENTE\n"
        "                  AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL)";
    valores.push_back({"CLIENTE", Variant(Campo("CODIGO_ENTIDADE_CLIENTE").AsFloat())});
  }
  const Variant codigo = Pesquisa(sql, 2, 3, valores);
  if (codigo.IsNull()) return;
  Campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(codigo);
  DBEdit1Exit(nullptr);
  // The client's exit runs again only if there is a client, and after the agent's exit, so that it
  // finds the new agent's data in the row.
  if (temCliente) DBEdit4Exit(b_representante);
}

// First checks that the user may use the agent, then fills the agent's code, name and order form,
// and last tests whether the agent is active. A failed check aborts before the filling, so the
// agent's other fields keep their former values.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(TObject* /*Sender*/) {
  // An order row that is only shown (view only, or just posted by the header save) holds nothing
  // typed: its agent's data came from the database, and the exit writes none of it back.
  if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) return;
  data::Field& agente = Campo("CODIGO_ENTIDADE_REPRESENTANTE");
  // The check is for a code on a changed row while the window is not closing. The filling further
  // down has no such condition: it also runs when the check was skipped.
  if (!Zero(agente) && RegistroAlterado(MainTable) && !sair) {
    const Variant entidade(agente.AsFloat());
    if (vFiltro_digitacao_pedido == "R") {
      // Region and permission are read once because they shape both the query and the message,
      // which must describe the condition that was really tested.
      const bool temRegiao = !Zero(Campo("SEQUENCIAL_REGIAO_VENDA"));
      const int visualizar = VisualizarPedidos();
      std::string sql =
          "SELECT /*PRG# 270*/ R.CODIGO_REPRESENTANTE\n"
          "  FROM korva_fin.representante R, korva_ven.entidade E, korva_fin.regiao_representante RR,\n"
          "       korva_fin.regiao_usuario RU\n"
          " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
          "   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA AND E.CODIGO_ENTIDADE = :ENTIDADE";
      sales::ParametrosSql parametros{{"ENTIDADE", entidade}};
      if (temRegiao) {
        sql += "\n   AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO";
        parametros.push_back({"REGIAO", Variant(Campo("SEQUENCIAL_REGIAO_VENDA").AsFloat())});
      }
      if (visualizar == 0) sql += "\n   AND RU.USUARIO = USER";
      // One matching row is enough. Each condition added above makes the test stricter: agent and
      // region alone for a user who sees all orders, and also the user's own right to the region
      // for the others.
      if (!sales::ExisteRegistro(sql, parametros)) {
        const char* mensagem =
            !temRegiao ? "Este representante não está relacionado com pelo menos uma região de venda ou \rnão há "
                         "permissões nas regiões de venda para o usuário ! "
            : visualizar != 0 ? "Este representante não está relacionado com a região de venda ou \rnão há permissões "
                                "na região de venda para o usuário ! "
                              : "Este representante não está relacionado com pelo a região de venda ou \rnão há "
                                "permissões nas região de venda para o usuário ! ";
        MessageDlg(mensagem, mtWarning, TMsgDlgButtons{mbOK});
        // The cursor returns to the agent only when the order has a region. Without one the user
        // can move on to another field.
        if (temRegiao) sales::TentaFocar(DBEdit1);
        Abort();
      }
    } else if (vFiltro_digitacao_pedido == "E") {
      // Here the user's own teams are a fixed condition; the permission to see all orders does not
      // lift it as it does for regions.
      std::string sql =
          "SELECT /*PRG# 270*/ R.CODIGO_REPRESENTANTE\n"
          "  FROM korva_fin.representante R, korva_ven.entidade E, korva_ven.equipe_venda_membro EM,\n"
          "       korva_ven.equipe_venda_usuario EU, korva_ven.equipe_venda eqp\n"
          " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND EM.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
          "   AND EU.ID_EQUIPE_VENDA = EM.ID_EQUIPE_VENDA AND eqp.ID_EQUIPE_VENDA = EM.ID_EQUIPE_VENDA\n"
          "   AND EU.USERNAME = USER AND E.CODIGO_ENTIDADE = :ENTIDADE";
      sales::ParametrosSql parametros{{"ENTIDADE", entidade}};
      if (TemEquipe(Campo("CODIGO_EQUIPE_VENDA"))) {
        sql += " AND TO_CHAR(eqp.codigo_equipe_venda) = :CODIGO_EQUIPE_VENDA";
        parametros.push_back({"CODIGO_EQUIPE_VENDA", Variant(Campo("CODIGO_EQUIPE_VENDA").AsString())});
      }
      if (!sales::ExisteRegistro(sql, parametros)) {
        MessageDlg("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !",
                   mtWarning, TMsgDlgButtons{mbOK});
        // While vRepresentanteDigitando is set the focus is left where it is; the abort takes
        // place in both cases.
        if (!vRepresentanteDigitando) sales::TentaFocar(DBEdit1);
        Abort();
      }
    }
  }

  if (!Zero(agente)) {
    // Q_Entidade is shared with CarregaClienteRegiaoAgente, which opens it for the client. It must
    // be opened again here for the agent, since the id and the active test below are taken from
    // it.
    Q_Entidade.Close();
    Q_Entidade.ParamByName("CODIGO_ENTIDADE").SetAsFloat(agente.AsFloat());
    Q_Entidade.Open();
    const Variant idEntidade = Q_Entidade.IsEmpty() ? Variant::Null() : Q_Entidade.FieldByName("ID_ENTIDADE").Value();
    const Variant representante =
        BuscaValor("korva_fin.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", "", idEntidade);
    // The lookups form a chain: the typed entity code gives the entity id, the id gives the agent
    // code and name, and the agent code gives the order form. Changing the order of these steps
    // would use a value not yet found.
    Campo("CODIGO_REPRESENTANTE").SetValue(representante);
    Campo("NOME_FANTASIA_REPRESENTANTE").SetValue(BuscaValor("korva_ven.ENTIDADE", "FANTASIA", "ID_ENTIDADE", "", idEntidade));
    Campo("FORMA_PEDIDO").SetValue(
        BuscaValor("korva_fin.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE", "", representante));
    // A team already entered is kept. Only with filter "E" and no team is the agent's team taken,
    // and its exit is then called to fill the team's id and description.
    if (Campo("CODIGO_EQUIPE_VENDA").AsString().empty() && vFiltro_digitacao_pedido == "E") {
      Variant codigo, id, descricao;
      EquipeVendaRepresentante(codigo, id, descricao, representante.IsNullOrEmpty() ? 0 : representante.AsDouble());
      Campo("CODIGO_EQUIPE_VENDA").SetValue(codigo);
      dbEquipeVendaExit(dbEquipeVenda);
    }
  } else {
    for (const char* campo : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"}) Campo(campo).Clear();
  }

  Visualiza_Descontos();

  // True means that the agent's entity was found, not that it is active: the flag is set before
  // the active test and is not changed by it.
  Agente_OK = Q_Entidade.Active() && !Q_Entidade.IsEmpty();
  if (Agente_OK && EntidadeAtiva(Q_Entidade.FieldByName("ID_ENTIDADE").AsFloat()) == 0)
    sales::Recusa("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
}

// After a client was chosen, loads the client's data, then the sales region, then the agents
// linked to both. The order matters: the region is looked up by the client code set in the first
// step, and the agents by the region.
void TF_DigitacaoPedidoDetalhe::CarregaClienteRegiaoAgente() {
  if (!Campo("CODIGO_ENTIDADE_CLIENTE").IsNull() && RegistroAlterado(MainTable) && !sair) {
    Q_Entidade.Close();
    Q_Entidade.ParamByName("CODIGO_ENTIDADE").SetValue(Campo("CODIGO_ENTIDADE_CLIENTE").AsVariant());
    Q_Entidade.Open();
    AbreCliente();
    if (!Q_Cliente.IsEmpty()) {
      Campo("CODIGO_CLIENTE").SetValue(Q_Cliente.FieldByName("CODIGO_CLIENTE").Value());
      Campo("NOME_CLIENTE").SetValue(Q_Cliente.FieldByName("NOME").Value());
      // The client's state is kept in a member beside the order row, so it is cleared together
      // with the client fields when no client is found.
      vUf_Cliente = Q_Cliente.FieldByName("UF").AsString();
    } else {
      Campo("CODIGO_CLIENTE").Clear();
      Campo("NOME_CLIENTE").Clear();
      vUf_Cliente.clear();
    }
  }
  // Taken from the client's register each time, so it replaces a region that the order already
  // had.
  const Variant regiao =
      BuscaValor("korva_fin.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", "", Campo("CODIGO_CLIENTE").AsVariant());
  if (regiao.IsNullOrEmpty()) sales::Recusa(kRegiaoMensagem, mtInformation);
  Campo("SEQUENCIAL_REGIAO_VENDA").SetValue(regiao);
  Campo("REGIAO_VENDA").SetValue(BuscaValor("korva_fin.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", "", regiao));

  // DISTINCT matters for the count below. The join gives one row for each user of the region, so a
  // single agent in a region with three users would otherwise count as three and not be taken as
  // the only one.
  auto agentes = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ DISTINCT ER.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE\n"
      "  FROM korva_fin.cliente_representante CR, korva_fin.cliente C, korva_ven.entidade EC,\n"
      "       korva_fin.representante R, korva_ven.entidade ER, korva_fin.regiao_representante RR,\n"
      "       korva_fin.regiao_usuario RU\n"
      " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.ID_ENTIDADE = EC.ID_ENTIDADE\n"
      "   AND EC.CODIGO_ENTIDADE = :CLIENTE\n"
      "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
      "   AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE AND ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
      "   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO\n"
      "   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA",
      {{"CLIENTE", Campo("CODIGO_ENTIDADE_CLIENTE").AsVariant()}, {"REGIAO", regiao}});
  // The focus goes to the client field, or to its panel when the field cannot take it. The region
  // written above stays in the row.
  if (agentes->IsEmpty()) {
    MessageDlg("Não existe Representante relacionado com este cliente!", mtWarning, TMsgDlgButtons{mbOK});
    if (!sales::TentaFocar(DBEdit4)) sales::TentaFocar(Panel_AgenteCliente);
    Abort();
  }
  // The client's only agent is taken while the agent field shows a text (the client search with
  // an agent already set); the client exit calls this only without an agent.
  if (agentes->RecordCount() == 1 && !DBEdit1->DisplayText().empty()) {
    Campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(agentes->FieldByName("ENTIDADE_REPRESENTANTE").Value());
    // The agent's exit comes first because it checks and fills the agent; the client's exit then
    // runs with the agent complete.
    DBEdit1Exit(nullptr);
    DBEdit4Exit(nullptr);
  }
}

// Offers only the teams the user belongs to. The chosen code goes into the field before the exit
// is called, since the exit reads it from the field.
void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(TObject* /*Sender*/) {
  sales::TentaFocar(dbEquipeVenda);
  const Variant codigo = Pesquisa(
      "SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\"\n"
      "  FROM korva_ven.equipe_venda EV, korva_ven.equipe_venda_usuario EU\n"
      " WHERE EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = USER\n"
      " ORDER BY EV.DESCRICAO",
      2, 1, {});
  if (codigo.IsNull()) return;
  Campo("CODIGO_EQUIPE_VENDA").SetValue(codigo);
  dbEquipeVendaExit(dbEquipeVenda);
}

// Finds the team's id and description from its code, among the user's own teams. An unknown code,
// or a team of other users, clears both without a message, so an empty id is the sign that the
// team was not accepted.
void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(TObject* /*Sender*/) {
  if (Campo("CODIGO_EQUIPE_VENDA").IsNull() || !RegistroAlterado(MainTable)) return;
  auto equipe = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ EV.ID_EQUIPE_VENDA, EV.DESCRICAO\n"
      "  FROM korva_ven.equipe_venda EV, korva_ven.equipe_venda_usuario EU\n"
      " WHERE EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = USER\n"
      "   AND TO_CHAR(EV.CODIGO_EQUIPE_VENDA) = :CODIGO_EQUIPE_VENDA",
      {{"CODIGO_EQUIPE_VENDA", Variant(Campo("CODIGO_EQUIPE_VENDA").AsString())}});
  Campo("DESCRICAO_EQUIPE_VENDA").SetValue(equipe->IsEmpty() ? Variant::Null() : equipe->FieldByName("DESCRICAO").Value());
  Campo("ID_EQUIPE_VENDA").SetValue(equipe->IsEmpty() ? Variant::Null() : equipe->FieldByName("ID_EQUIPE_VENDA").Value());
}

// Remembers the client code as it was before typing. It has to be read on entry, because by the
// time of the exit the field can already hold the new code.
void TF_DigitacaoPedidoDetalhe::DBEdit4Enter(TObject* /*Sender*/) {
  vcodClienteAntigo = Campo("CODIGO_ENTIDADE_CLIENTE").AsFloat();
}

}  // namespace korva
