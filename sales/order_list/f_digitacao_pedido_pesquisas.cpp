// The order list's pickers beside the search box (customer, sales team, sales region) and the
// labels that name what the box holds.
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "sales/order_list/f_digitacao_pedido.h"

namespace korva::sales {

namespace {

// Positions in ComboCampo's item list, counted from 0. MostraPesquisas compares ItemIndex with
// them, so reordering or inserting items in the combo means changing these numbers too.
constexpr int kCliente = 3, kEquipeVenda = 5, kRegiaoVenda = 6;

// The sales teams that list the connected user.
constexpr const char* kEquipesDoUsuario =
    "FROM korva_ven.equipe_venda EV\n"
    " WHERE EXISTS (SELECT 1 FROM korva_ven.equipe_venda_usuario EU\n"
    "                WHERE EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = USER)";

TSpeedButton* Botao(TComponent& owner, TPanel* painel, const char* nome, const char* dica) {
  auto* botao = owner.Add<TSpeedButton>(nome, painel);
  botao->Hint = dica;
  botao->ShowHint = true;
  return botao;
}

// Returns the first column of the first row as text and ignores further rows. No row and a null
// value both come back as an empty string, so callers can't tell the two apart.
std::string UmValor(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query q("Data_Base");
  q.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
  q.Open();
  return q.IsEmpty() || q.Fields(0).IsNull() ? std::string() : q.Fields(0).AsString();
}

}  // namespace

void TF_DigitacaoPedido::construirPesquisas() {
  pnPesqCliente = Add<TPanel>("pnPesqCliente", pnTop);
  btnPesquisaCliente = Botao(*this, pnPesqCliente, "btnPesquisaCliente", "Pesquisar Cliente");
  btnPesquisaCliente->OnClick = [this](TObject* s) { btnPesquisaClienteClick(s); };
  pnPesqEquipeVendas = Add<TPanel>("pnPesqEquipeVendas", pnTop);
  btnPesquisaEquipe = Botao(*this, pnPesqEquipeVendas, "btnPesquisaEquipe", "Pesquisar Equipe de Vendas");
  btnPesquisaEquipe->OnClick = [this](TObject* s) { btnPesquisaEquipeClick(s); };
  pnPesqRegiaoVenda = Add<TPanel>("pnPesqRegiaoVenda", pnTop);
  btnPesquisaRegiao = Botao(*this, pnPesqRegiaoVenda, "btnPesquisaRegiao", "Pesquisar Região de Vendas");
  btnPesquisaRegiao->OnClick = [this](TObject* s) { btnPesquisaRegiaoClick(s); };
  // Runs last because it dereferences all three panels and sets their first visibility from
  // ComboCampo, which has to exist by now.
  MostraPesquisas();
}

// Shows at most one picker: index 5 shows the sales team panel and hides the other two, while an
// index outside the three constants, such as -1 for no selection, hides them all.
void TF_DigitacaoPedido::MostraPesquisas() {
  const int campo = ComboCampo->ItemIndex();
  pnPesqCliente->Visible = campo == kCliente;
  pnPesqEquipeVendas->Visible = campo == kEquipeVenda;
  pnPesqRegiaoVenda->Visible = campo == kRegiaoVenda;
}

// Shared end of the three button handlers. Their statements put the code in the first column and
// the name in the second, and the column numbers passed to Open are the same for all of them, so a
// new picker has to keep that order.
void TF_DigitacaoPedido::Pesquisa(const std::string& sql) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  const Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
  // A null answer leaves the search box and its label as they were.
  if (escolhido.IsNull()) return;
  Word_Search->SetText(escolhido.AsString());
  // Setting the text from code doesn't move the focus, so the exit handler is called by hand to
  // treat the choice like a typed value.
  Word_SearchExit(Word_Search);
}

void TF_DigitacaoPedido::btnPesquisaClienteClick(TObject* /*Sender*/) {
  // The legal name is used when the company query is open, has a row and holds 'R'; anything else
  // falls back to the trade name.
  const bool razao = Q_Empresa.Active() && !Q_Empresa.IsEmpty() &&
                     Q_Empresa.FieldByName("TIPO_NOME_CLIENTE").AsString() == "R";
  Pesquisa(razao ? "SELECT DISTINCT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM korva_fin.cliente"
                 : "SELECT DISTINCT CODIGO_CLIENTE \"Código\", NOME_FANTAZIA \"Nome Fantasia\" FROM korva_fin.cliente");
}

void TF_DigitacaoPedido::btnPesquisaEquipeClick(TObject* /*Sender*/) {
  // The shared fragment names its table EV and already ends in a WHERE, so the columns need that
  // alias.
  Pesquisa(std::string("SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\"\n  ") +
           kEquipesDoUsuario);
}

void TF_DigitacaoPedido::btnPesquisaRegiaoClick(TObject* /*Sender*/) {
  if (!cabecalho.Q_VerificaPermissao.Active()) BuscaPermissaoUsuario();
  const bool todas = cabecalho.Q_VerificaPermissao.FieldByName("VISUALIZAR_PEDIDOS").AsInteger() != 0;
  // The first SELECT names the columns and adds a row with code 0, so choosing '< Todas >' writes
  // "0" into the search box. Users without VISUALIZAR_PEDIDOS get just the regions linked to them
  // in regiao_usuario.
  Pesquisa(std::string("SELECT 0 \"Código\", '< Todas >' \"Nome\" FROM dual\nUNION\n") +
           (todas ? "SELECT DISTINCT SEQUENCIAL_REGIAO_VENDA, NOME FROM korva_fin.regiao_venda"
                  : "SELECT DISTINCT R.SEQUENCIAL_REGIAO_VENDA, R.NOME FROM korva_fin.regiao_venda R, "
                    "korva_fin.regiao_usuario U\n WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA "
                    "AND U.USUARIO = USER"));
}

// Also returns an empty text when the code exists but the connected user isn't in that team,
// because the lookup uses the same membership condition as the picker. The code condition can
// start with AND because the fragment ends inside a WHERE.
std::string TF_DigitacaoPedido::DescricaoEquipeVenda(const std::string& codigo) {
  if (codigo.empty()) return "";
  return UmValor(std::string("SELECT EV.DESCRICAO ") + kEquipesDoUsuario + " AND EV.CODIGO_EQUIPE_VENDA = :CODIGO",
                 {{"CODIGO", Variant(codigo)}});
}

// Returns an empty text for an empty or non-numeric entry, for an unknown region, and for a region
// the user may not see. The permission row is loaded before the text is looked at, so an empty box
// loads it as well.
std::string TF_DigitacaoPedido::NomeRegiaoVenda(const std::string& texto) {
  if (!cabecalho.Q_VerificaPermissao.Active()) BuscaPermissaoUsuario();
  const bool todas = cabecalho.Q_VerificaPermissao.FieldByName("VISUALIZAR_PEDIDOS").AsInteger() != 0;
  if (texto.empty()) return "";
  double regiao = 0;
  if (!TryStrToFloat(texto, regiao)) return "";
  if (todas)
    return UmValor("SELECT NOME FROM korva_fin.regiao_venda WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO",
                   {{"REGIAO", Variant(regiao)}});
  // The restricted lookup joins regiao_usuario, so a region not linked to the user yields no row
  // and thus no name. The fraction is cut before binding: 12.7 looks up region 12.
  return UmValor(
      "SELECT R.NOME FROM korva_fin.regiao_venda R, korva_fin.regiao_usuario U\n"
      " WHERE R.SEQUENCIAL_REGIAO_VENDA = :REGIAO AND U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
      "   AND U.USUARIO = USER",
      {{"REGIAO", Variant(static_cast<double>(static_cast<int>(regiao)))}});
}

}  // namespace korva::sales
