// The agent of the order at opening: a connected user who is an agent gets himself (and his only
// sales team) on a new order; what he may change depends on his agent type and the entry filter.
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

void Escreve(data::Query& q, const char* nome, const Variant& valor) {
  if (data::Field* f = q.FindField(nome)) f->SetValue(valor);
}
std::string Texto(const data::Query& q, const char* nome) {
  data::Field* f = q.FindField(nome);
  return f != nullptr ? f->AsString() : std::string();
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::EquipeVendaRepresentante(Variant& codigoEquipe, Variant& idEquipe,
                                                          Variant& descricao, double codigoRepresentante) {
  auto equipes = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ DISTINCT EV.ID_EQUIPE_VENDA, EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO\n"
      "  FROM korva_ven.equipe_venda EV, korva_ven.equipe_venda_membro M, korva_ven.equipe_venda_usuario U\n"
      " WHERE M.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA\n"
      "   AND U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA\n"
      "   AND (M.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE OR :CODIGO_REPRESENTANTE = 0)\n"
      "   AND U.USERNAME = USER",
      {{"CODIGO_REPRESENTANTE", Variant(codigoRepresentante)}});
  codigoEquipe = idEquipe = descricao = Variant::Null();
  if (equipes->RecordCount() != 1) return;
  codigoEquipe = equipes->FieldByName("CODIGO_EQUIPE_VENDA").AsVariant();
  idEquipe = equipes->FieldByName("ID_EQUIPE_VENDA").AsVariant();
  descricao = equipes->FieldByName("DESCRICAO").AsVariant();
}

void TF_DigitacaoPedidoDetalhe::AplicaAgenteConectado() {
  data::Query& mt = *MainTable;
  const bool inserindo = mt.State() == data::dsInsert;
  auto agente = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA, R.VENDA_PADRAO\n"
      "  FROM korva_fin.representante R, korva_ven.entidade E, korva_rh.funcionario F\n"
      " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE\n"
      "   AND F.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "   AND F.USERNAME = USER",
      {});
  vRepresentanteDigitando = !agente->Eof();
  vCodigoRepresentanteConectado = 0;
  vTipoRepresentante.clear();
  const std::string condicao = Texto(mt, "CONDICAO_PEDIDO");
  const bool alteravel = condicao != "FATURADO" && condicao != "CANCELADO" && Texto(mt, "PEDIDO_REFATURADO") != "1";

  if (vRepresentanteDigitando) {
    vCodigoRepresentanteConectado = agente->FieldByName("CODIGO_ENTIDADE").AsFloat();
    vTipoRepresentante = agente->FieldByName("TIPO_AGENTE").AsString();
    if (inserindo) {
      Escreve(mt, "CODIGO_ENTIDADE_REPRESENTANTE", agente->FieldByName("CODIGO_ENTIDADE").AsVariant());
      Escreve(mt, "CODIGO_REPRESENTANTE", agente->FieldByName("CODIGO_REPRESENTANTE").AsVariant());
      Escreve(mt, "NOME_FANTASIA_REPRESENTANTE", agente->FieldByName("FANTASIA").AsVariant());
      Escreve(mt, "FORMA_PEDIDO", agente->FieldByName("VENDA_PADRAO").AsVariant());
    }
    if (Texto(mt, "CODIGO_EQUIPE_VENDA").empty() && vFiltro_digitacao_pedido == "E" && mt.State() != data::dsBrowse) {
      Variant codigo, id, descricao;
      EquipeVendaRepresentante(codigo, id, descricao, agente->FieldByName("CODIGO_REPRESENTANTE").AsFloat());
      Escreve(mt, "CODIGO_EQUIPE_VENDA", codigo);
      dbEquipeVendaExit(dbEquipeVenda);
    }
    if (vFiltro_digitacao_pedido == "E" && alteravel) {
      const bool supervisor = vTipoRepresentante == "S" || vTipoRepresentante == "G";
      DBEdit1->ReadOnly = !supervisor;
      DBEdit1->Color = supervisor ? clWindow : clMenu;
      b_representante->Enabled = supervisor;
    }
  } else {
    if (inserindo) {
      for (const char* campo :
           {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE", "FORMA_PEDIDO"})
        Escreve(mt, campo, Variant::Null());
    }
    if (alteravel) {
      DBEdit1->ReadOnly = false;
      DBEdit1->Color = clWindow;
      b_representante->Enabled = true;
    }
  }
}

}  // namespace korva
