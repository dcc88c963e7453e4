// The inbound-invoice detail: the parties of the header — the supplier or customer (its code and
// its CNPJ, each in an edit of its own, looked up on exit, with grey placeholders while both are
// empty), its rural property (the panel shown only when the party has properties), the company,
// the requester and the currency index.
#include <string>

#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

constexpr Word kF3 = 114;

// The supplier's country, its entity type and the highest of its rural properties (Null for none).
constexpr const char* kSqlPropriedadeFornecedor = R"(SELECT MAX(PR.ID_PROPRIEDADE_RURAL) ID_PROPRIEDADE_RURAL,
       PA.CODIGO_PAIS, E.TIPO_ENTIDADE
  FROM korva_mat.FORNECEDOR F
       LEFT JOIN korva_ven.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = F.ID_ENTIDADE
       INNER JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
       LEFT JOIN korva_fis.PAIS PA ON PA.SEQUENCIAL_PAIS = F.SEQUENCIAL_PAIS
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
 GROUP BY PA.CODIGO_PAIS, E.TIPO_ENTIDADE)";

constexpr const char* kSqlFornecedor = R"(/*PRG #1754*/
SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE
  FROM korva_mat.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
    OR CGC = :CGC_FORNECEDOR
 ORDER BY CODIGO_FORNECEDOR)";

constexpr const char* kSqlCliente = R"(SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, UF, CGC, ID_ENTIDADE
  FROM korva_fin.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
    OR CGC = :CGC_CLIENTE
 ORDER BY CODIGO_CLIENTE)";

constexpr const char* kSqlPesquisaCliente = R"(SELECT C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código",
       C.CGC "CGC", C.NOME_FANTAZIA "Fantasia"
  FROM korva_fin.CLIENTE C
       INNER JOIN korva_ven.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 ORDER BY C.RAZAO_SOCIAL)";

constexpr const char* kSqlPesquisaFornecedor = R"(SELECT F.RAZAO_SOCIAL "Razão Social", F.CODIGO_FORNECEDOR "Código",
       F.CGC "CGC", F.NOME_FANTASIA "Fantasia"
  FROM korva_mat.FORNECEDOR F
       INNER JOIN korva_ven.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 ORDER BY F.RAZAO_SOCIAL)";

// The suppliers registered under one CNPJ.
constexpr const char* kSqlFornecedoresCNPJ = R"(SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social",
       ENDERECO "Endereço", UF "UF"
  FROM korva_mat.FORNECEDOR
 WHERE CGC = :CGC)";

constexpr const char* kSqlEmpresa = R"(SELECT E.RAZAO_SOCIAL, E.UF, PA.CODIGO_PAIS
  FROM korva_fis.EMPRESA E
       LEFT JOIN korva_fis.PAIS PA ON PA.SEQUENCIAL_PAIS = E.SEQUENCIAL_PAIS
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND korva.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1)";

constexpr const char* kSqlPesquisaEmpresa = R"(SELECT CODIGO_EMPRESA "Código Empresa", RAZAO_SOCIAL "Razão Social"
  FROM korva_fis.EMPRESA
 WHERE korva.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY CODIGO_EMPRESA)";

constexpr const char* kSqlPesquisaSolicitante = R"(SELECT F.NOME "Nome", F.CODIGO_FUNCIONARIO "Código"
  FROM korva_rh.FUNCIONARIO F
       INNER JOIN korva_ven.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE UPPER(F.NOME) LIKE :WORDSEARCH ESCAPE '\'
 ORDER BY F.NOME)";

constexpr const char* kSqlPesquisaIndice = R"(SELECT DESCRICAO "Descrição", CODIGO_INDICE "Código"
  FROM korva_fin.INDICE
 ORDER BY DESCRICAO)";

constexpr const char* kInativo = " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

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

void Foca(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

void F3(TWinControl* edit, TSpeedButton* botao) {
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    if (key == kF3 && botao->Enabled) botao->Click();
  };
}

Variant PesquisaGlobal(const std::string& sql, int resultado, bool palavra) {
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  return F_PesquisaGlobal->Open();
}

bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

// An entity that is not active refuses the party: the error box, then the silent abort.
void RecusaInativa(const Variant& entidade, const std::string& quem) {
  if (EntidadeAtiva(entidade.IsNullOrEmpty() ? 0 : entidade.AsDouble()) != 0) return;
  MessageDlg("Atenção! " + quem + kInativo, mtError, {mbOK});
  Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirPessoa() {
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  DBEdtCNPJPessoa->OnExit = [this](TObject* s) { DBEdtCNPJPessoaExit(s); };
  for (TDBEdit* edit : {DBEdit1, DBEdtCNPJPessoa}) {
    edit->OnEnter = [this](TObject* s) { DBEdit1Enter(s); };
    edit->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { DBEdit1KeyDown(s, key, shift); };
  }
  b_empresa->OnClick = [this](TObject* s) { b_empresaClick(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  F3(DBEdit5, b_empresa);
  b_solicitante = Add<TSpeedButton>("b_solicitante", panel_Solicitante);
  b_solicitante->OnClick = [this](TObject* s) { b_solicitanteClick(s); };
  DBText16 = Add<TDBText>("DBText16", panel_Solicitante);
  DBText16->SetDataSource(nota);
  DBText16->SetDataField("NOME");
  DBEditSolicitante->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  F3(DBEditSolicitante, b_solicitante);
  b_indice->OnClick = [this](TObject* s) { b_moedaClick(s); };
  DBEditIndice->OnExit = [this](TObject* s) { DBEdit31Exit(s); };
  F3(DBEditIndice, b_indice);
}

// --- supplier or customer ---

void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(TObject* /*Sender*/) {
  if (!DBEdit1->CanFocus()) return;
  DBEdit1->SetFocus();
  vCGCFornecedorold = "0";
  data::DataSet& nota = *MainTable;
  const bool cliente = ModoCliente();
  Variant escolhido =
      F_PesquisaGlobal5->Open(cliente ? kSqlPesquisaCliente : kSqlPesquisaFornecedor, 2, 1, 1, pgWordSearch);
  if (!escolhido.IsNullOrEmpty()) {
    codigo_fornecedor_pesquisa_lupa = escolhido.AsDouble();
    const char* tabela = cliente ? "korva_fin.cliente" : "korva_mat.fornecedor";
    const char* chave = cliente ? "codigo_cliente" : "codigo_fornecedor";
    escolhido = BuscaValor(tabela, chave, chave, "", escolhido);
    if (!EmEdicao(nota)) nota.Edit();
    const std::string digitado = DBEdit1->DisplayText();
    nota.FieldByName(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR").SetValue(escolhido);
    nota.FieldByName("ID_ENTIDADE").SetValue(BuscaValor(tabela, "id_entidade", chave, "", escolhido));
    const bool outraOrigem = !escolhido.IsNullOrEmpty() && escolhido.AsString() != digitado &&
                             !Trim(digitado).empty() && dbNFOrigem->Visible;
    if (outraOrigem) {
      MessageDlg("A Nota Fiscal de origem informada não pertence a esse fornecedor!", mtWarning, {mbYes});
      nota.FieldByName(DBEdit1->DataField()).SetValue(escolhido);
      DBEdit1Exit(DBEdit1);
      nota.FieldByName("NOTA_COMPLEMENTO").Clear();
      nota.FieldByName("SERIE_COMPLEMENTO").Clear();
    } else {
      nota.FieldByName(DBEdit1->DataField()).SetValue(escolhido);
      DBEdit1Exit(DBEdit1);
    }
  }
  Panel1->Height = grbContratoDespesas->Visible ? 320 : 220;
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(TObject* /*Sender*/) { PartidaPessoa(DBEdit1); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit(TObject* /*Sender*/) { PartidaPessoa(DBEdtCNPJPessoa); }

void TF_Nota_Entrada_Detalhe_Novo::construirPropriedadeRural() {
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_propriedade->OnClick = [this](TObject* s) { b_propriedadeClick(s); };
  DBEdit32->OnExit = [this](TObject* s) { DBEdit32Exit(s); };
  DBEdit32->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == kF3 && b_propriedade->Enabled) b_propriedade->Click();
  };
}

void TF_Nota_Entrada_Detalhe_Novo::PartidaPessoa(TControl* edit) {
  data::DataSet& nota = *MainTable;
  // Whatever happens, the supplier code is remembered and the placeholders follow the edits.
  // The focus leaves the edit once its exit is over: the placeholders see it gone.
  const auto finaliza = [this, &nota, edit] {
    vCGCFornecedorold = nota.FieldByName("CODIGO_FORNECEDOR").AsString();
    ctrl = edit;
    saindoPessoa_ = true;
    ExibeCamposTransparentes();
    saindoPessoa_ = false;
  };
  if (!EmEdicao(nota)) {
    codigo_fornecedor_pesquisa_lupa = 0;
    finaliza();
    return;
  }
  try {
    // 2. An emptied code clears the CNPJ, an emptied CNPJ the code. A party without a CNPJ keeps
    // its code when the focus only passes through the empty CNPJ.
    TDBEdit* este = edit == DBEdtCNPJPessoa ? DBEdtCNPJPessoa : DBEdit1;
    TDBEdit* outro = este == DBEdit1 ? DBEdtCNPJPessoa : DBEdit1;
    if (Vazio(nota.FieldByName(este->DataField())) && !(este == entradaPessoa_ && valorEntradaPessoa_.empty()))
      nota.FieldByName(outro->DataField()).Clear();
    ctrl = este;
    if (ModoCliente())
      PreencheCliente();
    else
      PreencheFornecedor();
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

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter(TObject* Sender) {
  if (MainTable == nullptr || !MainTable->Active()) return;
  entradaPessoa_ = Sender == DBEdtCNPJPessoa ? DBEdtCNPJPessoa : DBEdit1;
  valorEntradaPessoa_ = Trim(MainTable->FieldByName(entradaPessoa_->DataField()).AsString());
  vCGCFornecedorold = MainTable->FieldByName("CODIGO_FORNECEDOR").AsString();
  ExibeCamposTransparentes();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3 && b_fornecedor->Enabled) b_fornecedor->Click();
}

// The placeholders in front of the two party edits are their grey texts: the edits show "Código"
// and "CNPJ" while both are empty and neither has the focus, and stay where the clerk types.
void TF_Nota_Entrada_Detalhe_Novo::ExibeCamposTransparentes() {
  if (MainTable == nullptr) return;
  data::DataSet& nota = *MainTable;
  const auto focado = [this](TDBEdit* edit) { return edit->Focused() && !(saindoPessoa_ && ctrl == edit); };
  const bool vazios = nota.Active() && Vazio(nota.FieldByName(DBEdit1->DataField())) &&
                      Vazio(nota.FieldByName(DBEdtCNPJPessoa->DataField())) && !focado(DBEdit1) &&
                      !focado(DBEdtCNPJPessoa);
  DBEdit1->TextHint = vazios ? "Código" : "";
  DBEdtCNPJPessoa->TextHint = vazios ? "CNPJ" : "";
  if (nota.Active()) VerificaPropriedadeRural();
}

void TF_Nota_Entrada_Detalhe_Novo::PreencheFornecedor() {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  const data::Field& codigo = nota.FieldByName("CODIGO_FORNECEDOR");
  // 1. An unchanged, filled code keeps the supplier.
  if (vCGCFornecedorold == codigo.AsString() && !Vazio(codigo) && codigo.AsFloat() != 0) return;
  // 2.
  for (const char* campo : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR",
                            "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO",
                            "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
    nota.FieldByName(campo).Clear();
  // 3. An empty CNPJ is bound as Null, so it matches no supplier without one.
  const bool porCNPJ = ctrl == DBEdtCNPJPessoa;
  const std::string cnpj = Trim(nota.FieldByName("CGC_FORNECEDOR").AsString());
  const auto fornecedores =
      ConsultaSQL(kSqlFornecedor, {{"CODIGO_FORNECEDOR", porCNPJ ? Variant(0) : codigo.Value()},
                                   {"CGC_FORNECEDOR", porCNPJ && !cnpj.empty() ? Variant(cnpj) : Variant()}});
  // 4.
  data::Field& digitado = nota.FieldByName(porCNPJ ? "CGC_FORNECEDOR" : "CODIGO_FORNECEDOR");
  const Variant textoDigitado = digitado.Value();
  for (const char* campo : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                            "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
    nota.FieldByName(campo).Clear();
  if (fornecedores->IsEmpty()) return;
  Variant escolhido, razao, uf, cgc;
  if (fornecedores->RecordCount() == 1) {
    // 5. A refused supplier leaves what was typed in its edit.
    try {
      RecusaInativa(fornecedores->FieldByName("ID_ENTIDADE").Value(), "Esse Fornecedor");
    } catch (const EAbort&) {
      digitado.SetValue(textoDigitado);
      throw;
    }
    escolhido = fornecedores->FieldByName("CODIGO_FORNECEDOR").Value();
    razao = fornecedores->FieldByName("RAZAO_SOCIAL").Value();
    uf = fornecedores->FieldByName("UF").Value();
    cgc = fornecedores->FieldByName("CGC").Value();
  } else {
    // 6. One CNPJ, several registrations: the user picks one (no active-entity test).
    cgc = fornecedores->FieldByName("CGC").Value();
    EscolheFornecedorCNPJ(cgc.AsString(), escolhido, uf, razao);
  }
  nota.FieldByName("CODIGO_FORNECEDOR").SetValue(escolhido);
  nota.FieldByName("CODIGO_CLIENTE_FORNECEDOR").SetValue(escolhido);
  nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(razao);
  nota.FieldByName("NOME_CLIENTE_FORNECEDOR").SetValue(razao);
  nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetValue(uf);
  nota.FieldByName("CGC_FORNECEDOR").SetValue(cgc);
  // 7.
  const auto dados = ConsultaSQL(kSqlPropriedadeFornecedor, {{"CODIGO_FORNECEDOR", escolhido}});
  HabilitaPropriedadeRural(!dados->IsEmpty() && !dados->FieldByName("ID_PROPRIEDADE_RURAL").IsNull());
  if (dados->IsEmpty()) return;
  nota.FieldByName("PLACA_VEICULO").EditMask = dados->FieldByName("CODIGO_PAIS").AsInteger() == 55 ? "LLL 0A00" : "";
  data::Field& numero = nota.FieldByName("NOTA_ENTRADA");
  if (dados->FieldByName("TIPO_ENTIDADE").AsString() == "E") {
    numero.DisplayFormat.clear();
    numero.EditMask.clear();
  } else {
    data::Query& parametro = lista_.Q_NotaEntradaParametro;
    const std::string mascara =
        parametro.Active() && !parametro.IsEmpty() ? parametro.FieldByName("MASCARA_NUMERO_DOCUMENTO").AsString() : "";
    numero.DisplayFormat = mascara;
    numero.EditMask = mascara;
  }
}

bool TF_Nota_Entrada_Detalhe_Novo::EscolheFornecedorCNPJ(const std::string& cnpj, Variant& codigo, Variant& uf,
                                                         Variant& razao) {
  codigo = F_PesquisaGlobal5->Open(kSqlFornecedoresCNPJ, 1, 2, 3, pgWordSearch, "", {{"CGC", Variant(cnpj)}});
  if (codigo.IsNullOrEmpty()) {
    codigo = uf = razao = Variant();
    return false;
  }
  razao = BuscaValor("korva_mat.fornecedor", "razao_social", "codigo_fornecedor", "", codigo);
  uf = BuscaValor("korva_mat.fornecedor", "uf", "codigo_fornecedor", "", codigo);
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::PreencheCliente() {
  if (!V_Carrega_CPF_CNPJ) return;
  data::DataSet& nota = *MainTable;
  // 1.
  for (const char* campo : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                            "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
    nota.FieldByName(campo).Clear();
  // 2.
  const bool porCNPJ = ctrl == DBEdtCNPJPessoa;
  const std::string cnpj = Trim(nota.FieldByName("CGC_CLIENTE").AsString());
  const auto clientes =
      ConsultaSQL(kSqlCliente, {{"CODIGO_CLIENTE", porCNPJ ? Variant(0) : nota.FieldByName("CODIGO_CLIENTE").Value()},
                                {"CGC_CLIENTE", porCNPJ && !cnpj.empty() ? Variant(cnpj) : Variant()}});
  if (!clientes->IsEmpty()) {
    // 3.
    RecusaInativa(clientes->FieldByName("ID_ENTIDADE").Value(), "Esse Cliente");
    const Variant codigo = clientes->FieldByName("CODIGO_CLIENTE").Value();
    nota.FieldByName("CODIGO_CLIENTE").SetValue(codigo);
    nota.FieldByName("CODIGO_CLIENTE_FORNECEDOR").SetValue(codigo);
    nota.FieldByName("RAZAO_SOCIAL_CLIENTE").SetValue(clientes->FieldByName("RAZAO_SOCIAL").Value());
    nota.FieldByName("NOME_CLIENTE_FORNECEDOR").SetValue(clientes->FieldByName("RAZAO_SOCIAL").Value());
    nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetValue(clientes->FieldByName("UF").Value());
    nota.FieldByName("CGC_CLIENTE").SetValue(clientes->FieldByName("CGC").Value());
  } else {
    // 4.
    for (const char* campo : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
                              "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"})
      nota.FieldByName(campo).Clear();
  }
  VerificaPropriedadeCliente();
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

namespace korva::purchasing {

// --- company, requester and currency ---

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(TObject* /*Sender*/) {
  Foca(DBEdit5);
  const Variant escolhida = PesquisaGlobal(kSqlPesquisaEmpresa, 1, false);
  if (escolhida.IsNullOrEmpty()) return;
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("CODIGO_EMPRESA").SetValue(escolhida);
  DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  const auto empresa = ConsultaSQL(kSqlEmpresa, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
  if (empresa->IsEmpty()) {
    MessageDlg("Empresa não permitida ou não cadastrada!", mtError, {mbOK});
    nota.FieldByName("CODIGO_EMPRESA").Clear();
    Foca(DBEdit5);
    Abort();
  }
  nota.FieldByName("RAZAO_SOCIAL_EMPRESA").SetValue(empresa->FieldByName("RAZAO_SOCIAL").Value());
  nota.FieldByName("UF_EMPRESA").SetValue(empresa->FieldByName("UF").Value());
  nota.FieldByName("CODIGO_PAIS").SetValue(empresa->FieldByName("CODIGO_PAIS").Value());
  // Another company may check the same key otherwise: it is sent to the check again.
  ExibePainelConsultaSefaz();
  if (!Vazio(nota.FieldByName("CHAVE_ACESSO_NFE"))) {
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    VerificaChaveDigitada();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick(TObject* /*Sender*/) {
  const Variant escolhido = PesquisaGlobal(kSqlPesquisaSolicitante, 2, true);
  if (escolhido.IsNullOrEmpty()) return;
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("CODIGO_FUNCIONARIO").SetValue(escolhido);
  DBEdit11Exit(DBEditSolicitante);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  const Variant codigo = nota.FieldByName("CODIGO_FUNCIONARIO").Value();
  const Variant nome = BuscaValor("korva_rh.funcionario", "nome", "codigo_funcionario", "", codigo);
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("NOME").SetValue(nome);
  if (nome.IsNullOrEmpty()) return;
  RecusaInativa(BuscaValor("korva_rh.funcionario", "id_entidade", "codigo_funcionario", "", codigo), "Esse Solicitante");
}

void TF_Nota_Entrada_Detalhe_Novo::b_moedaClick(TObject* /*Sender*/) {
  Foca(DBEditIndice);
  const Variant escolhido = PesquisaGlobal(kSqlPesquisaIndice, 2, false);
  if (escolhido.IsNullOrEmpty()) return;
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("CODIGO_INDICE").SetValue(escolhido);
  DBEdit31Exit(DBEditIndice);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) return;
  nota.FieldByName("DESCRICAO_INDICE")
      .SetValue(BuscaValor("korva_fin.indice", "descricao", "codigo_indice", "", nota.FieldByName("CODIGO_INDICE").Value()));
}

}  // namespace korva::purchasing
