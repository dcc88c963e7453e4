// The inbound-invoice detail: the party edits' exit as far as this screen's transport and
// rural-property rules go (the property's state, the CT-e carrier following the party, the party
// codes remembered), and the rural property of the supplier or customer — the panel shown only
// when the party has properties, its search and its exit.
#include <string>

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

constexpr Word kF3 = 114;

// Whether the supplier has rural properties: the highest of them (Null for none).
constexpr const char* kSqlPropriedadeFornecedor = R"(SELECT MAX(PR.ID_PROPRIEDADE_RURAL) ID_PROPRIEDADE_RURAL
  FROM korva_mat.FORNECEDOR F
       LEFT JOIN korva_ven.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)";

constexpr const char* kSqlPropriedadeCliente = R"(/*PRG #6753*/
SELECT PR.ID_PROPRIEDADE_RURAL
  FROM korva_ven.V_PROPRIEDADE_RURAL PR
 WHERE PR.ID_ENTIDADE = (SELECT C.ID_ENTIDADE FROM korva_fin.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE))";

// The property with the state of its city.
constexpr const char* kSqlPropriedade = R"(/*PRG #6753*/
SELECT PR.DESCRICAO, CID.UF
  FROM korva_ven.V_PROPRIEDADE_RURAL PR
       LEFT JOIN korva_pec.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL
       LEFT JOIN korva_fin.CEP CEP ON CEP.CEP = P.CEP
       LEFT JOIN korva_fin.CIDADE CID ON CID.ID_CIDADE = CEP.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)";

constexpr const char* kSqlPesquisaPropriedade = R"(SELECT PR.ID_PROPRIEDADE_RURAL "Código", PR.INSCRICAO "Inscrição",
       PR.DESCRICAO "Nome", PR.ENDERECO "Endereço"
  FROM korva_ven.V_PROPRIEDADE_RURAL PR
 WHERE PR.ID_ENTIDADE = )";

bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirPropriedadeRural() {
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdtCNPJPessoa->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_propriedade->OnClick = [this](TObject* s) { b_propriedadeClick(s); };
  DBEdit32->OnExit = [this](TObject* s) { DBEdit32Exit(s); };
  DBEdit32->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == kF3 && b_propriedade->Enabled) b_propriedade->Click();
  };
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  // Whatever happens, the supplier code is remembered and the property panel follows the party.
  const auto finaliza = [this, &nota] {
    vCGCFornecedorold = nota.FieldByName("CODIGO_FORNECEDOR").AsString();
    VerificaPropriedadeRural();
  };
  if (!EmEdicao(nota)) {
    finaliza();
    return;
  }
  try {
    if (!nota.FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) {
      const auto propriedade =
          ConsultaSQL(kSqlPropriedade, {{"ID_PROPRIEDADE_RURAL", nota.FieldByName("ID_PROPRIEDADE_RURAL").Value()}});
      if (!propriedade->IsEmpty())
        nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetValue(propriedade->FieldByName("UF").Value());
    }
    if (nota.FieldByName("CODIGO_CLIENTE").AsFloat() != v_codigo_cliente_old ||
        nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() != v_codigo_fornecedor_old)
      AtualizaTransportadoraPessoa();
    v_codigo_cliente_old = nota.FieldByName("CODIGO_CLIENTE").AsFloat();
    v_codigo_fornecedor_old = nota.FieldByName("CODIGO_FORNECEDOR").AsFloat();
  } catch (...) {
    finaliza();
    throw;
  }
  finaliza();
}

bool TF_Nota_Entrada_Detalhe_Novo::ModoCliente() const { return DBEdit1->DataField() == "CODIGO_CLIENTE"; }

void TF_Nota_Entrada_Detalhe_Novo::HabilitaPropriedadeRural(bool ativo) {
  data::DataSet& nota = *MainTable;
  if (!ativo && EmEdicao(nota)) {
    nota.FieldByName("ID_PROPRIEDADE_RURAL").Clear();
    nota.FieldByName("DESC_PROPRIEDADE_RURAL").Clear();
  }
  panel_propriedade->Visible = ativo;
  DBEdit32->Enabled = ativo;
  DBEdit32->ReadOnly = !ativo;
  b_propriedade->Enabled = ativo;
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeFornecedor() {
  const Variant propriedade =
      ValorSQL(kSqlPropriedadeFornecedor, {{"CODIGO_FORNECEDOR", MainTable->FieldByName("CODIGO_FORNECEDOR").Value()}});
  HabilitaPropriedadeRural(!propriedade.IsNullOrEmpty());
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeCliente() {
  const auto propriedades =
      ConsultaSQL(kSqlPropriedadeCliente, {{"CODIGO_CLIENTE", MainTable->FieldByName("CODIGO_CLIENTE").Value()}});
  HabilitaPropriedadeRural(!propriedades->IsEmpty());
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeRural() {
  if (ModoCliente())
    VerificaPropriedadeCliente();
  else
    VerificaPropriedadeFornecedor();
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick(TObject* /*Sender*/) {
  if (DBEdit32->CanFocus()) DBEdit32->SetFocus();
  data::DataSet& nota = *MainTable;
  const Variant entidade = ModoCliente()
                               ? BuscaValor("korva_fin.cliente", "id_entidade", "codigo_cliente", "",
                                            nota.FieldByName("CODIGO_CLIENTE").Value())
                               : BuscaValor("korva_mat.fornecedor", "id_entidade", "codigo_fornecedor", "",
                                            nota.FieldByName("CODIGO_FORNECEDOR").Value());
  const std::string sql =
      std::string(kSqlPesquisaPropriedade) + FloatToStr(entidade.IsNullOrEmpty() ? 0 : entidade.AsDouble());
  const Variant escolhida = F_PesquisaGlobal5->Open(sql, 1, 4, 1, pgWordSearch);
  if (escolhida.IsNullOrEmpty()) return;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(escolhida);
  DBEdit32Exit(DBEdit32);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  const data::Field& propriedade = nota.FieldByName("ID_PROPRIEDADE_RURAL");
  if (propriedade.IsNull()) {
    nota.FieldByName("DESC_PROPRIEDADE_RURAL").Clear();
    return;
  }
  const auto linha = ConsultaSQL(kSqlPropriedade, {{"ID_PROPRIEDADE_RURAL", propriedade.Value()}});
  if (linha->IsEmpty()) return;
  nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetValue(linha->FieldByName("UF").Value());
  nota.FieldByName("DESC_PROPRIEDADE_RURAL").SetValue(linha->FieldByName("DESCRICAO").Value());
}

}  // namespace korva::purchasing
