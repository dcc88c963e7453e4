// The receivable detail's field rules: the exits that describe and check the codes typed
// (customer, agent, company, species, collection species, bank, index) and their searches.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

const char* const kSqlPesquisaCliente =
    "SELECT /*PRG #4049*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\" "
    "FROM korva_fin.cliente C, korva_ven.v_entidade E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE "
    "AND C.RAZAO_SOCIAL LIKE :wordsearch ORDER BY 1";
const char* const kSqlPesquisaRepresentante =
    "SELECT /*PRG #4049*/ R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\" "
    "FROM korva_fin.representante R, korva_ven.v_entidade E WHERE E.ID_ENTIDADE = R.ID_ENTIDADE "
    "AND R.RAZAO_SOCIAL LIKE :wordsearch ";
const char* const kSqlPesquisaEmpresa =
    "SELECT /*PRG #4049*/ RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM korva_fis.empresa "
    "WHERE RAZAO_SOCIAL LIKE :wordsearch AND korva.permissao_empresa(CODIGO_EMPRESA) = 1 ORDER BY 1";
const char* const kSqlPesquisaEspecie =
    "SELECT /*PRG #4049*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM korva_fin.especie_titulo "
    "ORDER BY DESCRICAO";
const char* const kSqlPesquisaEspecieCobranca =
    "SELECT /*PRG #4049*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM korva_fin.especie_cobranca "
    "WHERE DESCRICAO LIKE :wordsearch ORDER BY 2";
const char* const kSqlPesquisaBanco =
    "SELECT /*PRG #4049*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM korva_fin.banco WHERE NOME LIKE :wordsearch "
    "ORDER BY 1";
const char* const kSqlPesquisaIndice =
    "SELECT /*PRG #4049*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM korva_fin.indice ORDER BY 1";

// The bank's default account, restricted to the company or a company having it as branch.
const char* const kSqlContaPadraoBanco =
    "SELECT /*PRG #4049*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA FROM korva_fin.banco B, "
    "korva_fin.conta_corrente CC WHERE CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE "
    "AND B.CODIGO_BANCO = :BANCO";
const char* const kFiltroEmpresaConta =
    " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F "
    "WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsInsert || dataSet.State() == data::dsEdit;
}

double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

int Config(const char* coluna) {
  const Variant valor = ValorConfig(coluna);
  return valor.IsNullOrEmpty() ? 0 : valor.AsInteger();
}

// Inactive entity of a customer or agent: the message, the exit abandoned.
void VerificaEntidade(const Variant& entidade, const std::string& quem) {
  if (entidade.IsNullOrEmpty() || EntidadeAtiva(entidade.AsDouble()) != 0) return;
  MessageDlg("Atenção! Esse " + quem + " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
             mtError, {mbOK});
  Abort();
}

// Writes a search's answer into the edit's column and runs the edit's exit.
void RecebePesquisa(TDBEdit* edit, const Variant& escolha) {
  if (escolha.IsNullOrEmpty() || edit->Field() == nullptr) return;
  data::DataSet& dados = edit->Field()->GetDataSet();
  if (!EmEdicao(dados)) dados.Edit();
  edit->Field()->SetValue(escolha);
  if (edit->OnExit) edit->OnExit(edit);
}

Variant Pesquisa(const std::string& sql, int resultado, bool palavra,
                 const std::vector<std::pair<std::string, Variant>>& valores = {}) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) F_PesquisaGlobal->Query.ParamByName(nome).SetValue(valor);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  return F_PesquisaGlobal->Open();
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::construirRegras() {
  LabelCnpj = Add<TLabel>("LabelCnpj", PanelDocumento);
  // Shown by the company exit for a company whose receivables must name a cost object.
  DBEditObjetoCusto->Visible = false;
  B_PesquisaObjetoCusto->Visible = false;
  B_PesquisaLocal = Add<TSpeedButton>("B_PesquisaLocal", PanelDocumento);
  DBEditCliente->OnExit = [this](TObject* s) { DBEditClienteExit(s); };
  DBEditRepresentante->OnExit = [this](TObject* s) { DBEditRepresentanteExit(s); };
  DBEditEmpresa->OnExit = [this](TObject* s) { DBEditEmpresaExit(s); };
  DBEditEspecie->OnExit = [this](TObject* s) { DBEditEspecieExit(s); };
  DBEditEspecieCobranca->OnExit = [this](TObject* s) { DBEditEspecieCobrancaExit(s); };
  DBEditBanco->OnEnter = [this](TObject* s) { DBEditBancoEnter(s); };
  DBEditBanco->OnExit = [this](TObject* s) { DBEditBancoExit(s); };
  DBEditIndice->OnExit = [this](TObject* s) { DBEditIndiceExit(s); };
  DBEditDataDesconto = Campo("DBEditDataDesconto", "DATA_DESCONTO");
  RG_Origem->OnClick = [this](TObject* s) { RG_OrigemClick(s); };
  DBEditValor->OnExit = [this](TObject* s) { DBEditValorExit(s); };
  DBEditDesconto->OnEnter = [this](TObject* s) { DBEditDescontoEnter(s); };
  DBEditDesconto->OnExit = [this](TObject* s) { DBEditDescontoExit(s); };
  DBEditVencimentoOriginal->OnExit = [this](TObject* s) { DBEditVencimentoOriginalExit(s); };

  const auto liga = [](TDBEdit* edit, TSpeedButton* botao, std::function<Variant()> pesquisa, bool foca = true) {
    botao->OnClick = [edit, pesquisa, foca](TObject*) {
      if (foca && edit->CanFocus()) edit->SetFocus();
      RecebePesquisa(edit, pesquisa());
    };
    edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3 && botao->Enabled) botao->Click();
    };
  };
  liga(DBEditCliente, B_PesquisaCliente, [] { return Pesquisa(kSqlPesquisaCliente, 2, true); });
  liga(DBEditRepresentante, B_PesquisaRepresentante, [this] {
    std::string sql = kSqlPesquisaRepresentante;
    std::vector<std::pair<std::string, Variant>> valores;
    if (Config("filtra_agente_titulo_receber") == 1) {
      sql += "AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE FROM korva_fin.cliente_representante CR "
             "WHERE CR.CODIGO_CLIENTE = :CLIENTE) ";
      valores.emplace_back("CLIENTE", Titulo().FieldByName("CODIGO_CLIENTE").Value());
    }
    return Pesquisa(sql + "ORDER BY 1", 2, true, valores);
  });
  liga(DBEditEmpresa, B_PesquisaEmpresa, [] { return Pesquisa(kSqlPesquisaEmpresa, 2, true); });
  liga(DBEditEmpresaLocal, B_PesquisaLocal, [] { return Pesquisa(kSqlPesquisaEmpresa, 2, true); });
  liga(DBEditEspecie, B_PesquisaEspecie, [] { return Pesquisa(kSqlPesquisaEspecie, 2, false); });
  liga(DBEditEspecieCobranca, B_PesquisaEspecieCobranca, [] {
    const Variant codigo = Pesquisa(kSqlPesquisaEspecieCobranca, 1, true);
    return codigo.IsNullOrEmpty() ? codigo : Variant(codigo.AsDouble());
  });
  liga(DBEditBanco, B_PesquisaBanco, [] { return Pesquisa(kSqlPesquisaBanco, 2, true); });
  liga(DBEditIndice, B_PesquisaIndice, [] { return Pesquisa(kSqlPesquisaIndice, 2, false); });
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditClienteExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo) || Trim(DBEditCliente->Text()).empty()) return;
  const Variant cliente = titulo.FieldByName("CODIGO_CLIENTE").Value();
  titulo.FieldByName("RAZAO_SOCIAL_CLIENTE")
      .SetValue(BuscaValor("korva_fin.cliente", "razao_social", "codigo_cliente", "", cliente));
  VerificaEntidade(BuscaValor("korva_fin.cliente", "id_entidade", "codigo_cliente", "", cliente), "Cliente");
  const Variant cgc = BuscaValor("korva_fin.cliente", "cgc", "codigo_cliente", "", cliente);
  LabelCnpj->Caption = cgc.IsNullOrEmpty() ? std::string() : cgc.AsString();
  // The customer is the cedente unless one was given.
  if (Numero(titulo.FieldByName("CODIGO_CEDENTE").Value()) == 0) {
    titulo.FieldByName("CODIGO_CEDENTE").SetValue(cliente);
    titulo.FieldByName("RAZAO_SOCIAL_CEDENTE").SetValue(titulo.FieldByName("RAZAO_SOCIAL_CLIENTE").Value());
  }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditRepresentanteExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  const Variant agente = titulo.FieldByName("CODIGO_REPRESENTANTE").Value();
  const Variant nome = BuscaValor("korva_fin.representante", "razao_social", "codigo_representante", "", agente);
  titulo.FieldByName("RAZAO_SOCIAL_REPRESENTANTE").SetValue(nome);
  if (!nome.IsNullOrEmpty())
    VerificaEntidade(BuscaValor("korva_fin.representante", "id_entidade", "codigo_representante", "", agente),
                     "Agente");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditEmpresaExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  const Variant empresa = titulo.FieldByName("CODIGO_EMPRESA").Value();
  if (EmEdicao(titulo))
    titulo.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .SetValue(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", "", empresa));
  Q_Parametro.Close();
  Q_Parametro.ParamByName("codigo_empresa").SetValue(empresa);
  Q_Parametro.Open();
  if (!Q_Parametro.IsEmpty() && Q_Parametro.FieldByName("OBRIGATORIO_OBJETO_CUSTO").AsInteger() == 1) {
    DBEditObjetoCusto->Visible = true;
    B_PesquisaObjetoCusto->Visible = true;
  }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditEspecieExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  titulo.FieldByName("DESCRICAO_ESPECIE_TITULO")
      .SetValue(BuscaValor("korva_fin.especie_titulo", "descricao", "codigo_especie", "",
                           titulo.FieldByName("CODIGO_ESPECIE").Value()));
}

void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente() {
  data::Query& titulo = Titulo();
  for (const char* campo : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
    titulo.FieldByName(campo).Clear();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditEspecieCobrancaExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  const Variant especie = titulo.FieldByName("ID_ESPECIE_COBRANCA").Value();
  const Variant descricao =
      especie.IsNullOrEmpty()
          ? Variant("< Todos >")
          : BuscaValor("korva_fin.especie_cobranca", "descricao", "id_especie_cobranca", "", especie);
  titulo.FieldByName("DESCRICAO_ESPECIE_COBRANCA").SetValue(descricao);
  const auto liberaBanco = [this](bool livre) {
    DBEditBanco->Enabled = livre;
    B_PesquisaBanco->Enabled = livre;
  };
  if (titulo.FieldByName("ORIGEM").AsString() != "D") {
    liberaBanco(true);
    DBEditMoraDiaria->Enabled = true;
    DBEditMulta->Enabled = true;
  } else {
    data::Query cobranca;
    cobranca.Name = "Q_EspecieCobranca";
    cobranca.SQL.SetText(
        "SELECT /*PRG #4049*/ TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM korva_fin.especie_cobranca "
        "WHERE ID_ESPECIE_COBRANCA = :ESPECIE");
    cobranca.ParamByName("ESPECIE").SetValue(especie);
    cobranca.Open();
    LimpaContaCorrente();
    if (cobranca.IsEmpty() || cobranca.FieldByName("TIPO").AsString() != "CO") {
      liberaBanco(true);
      mora = 0;
      multa = 0;
      DBEditMoraDiaria->Enabled = true;
      DBEditMulta->Enabled = true;
    } else {
      // A collection through a bank takes the species' bank, interest and fine.
      titulo.FieldByName("CODIGO_BANCO").SetValue(cobranca.FieldByName("CODIGO_BANCO").Value());
      DBEditBancoExit(DBEditBanco);
      DBEditBancoEnter(DBEditBanco);
      liberaBanco(false);
      mora = Numero(cobranca.FieldByName("PERCENTUAL_MORA_DIARIA").Value());
      multa = Numero(cobranca.FieldByName("MULTA").Value());
    }
  }
  PageControl1Change(PageControl1);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditBancoEnter(TObject* /*Sender*/) {
  OldCodBanco = Numero(Titulo().FieldByName("CODIGO_BANCO").Value());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditBancoExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  NewCodBanco = Numero(titulo.FieldByName("CODIGO_BANCO").Value());
  if (NewCodBanco == 0) return;
  titulo.FieldByName("NOME_BANCO")
      .SetValue(BuscaValor("korva_fin.banco", "nome", "codigo_banco", "", titulo.FieldByName("CODIGO_BANCO").Value()));
  if (Config("conta_corrente_titulo_receber") != 1 || NewCodBanco == OldCodBanco) return;
  data::Query conta;
  conta.Name = "Q_ContaPadraoBanco";
  conta.SQL.SetText(std::string(kSqlContaPadraoBanco) + (nUtilizaEmpresaLocal == 1 ? kFiltroEmpresaConta : ""));
  conta.ParamByName("BANCO").SetAsFloat(NewCodBanco);
  if (nUtilizaEmpresaLocal == 1) conta.ParamByName("EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
  conta.Open();
  if (conta.IsEmpty()) return;
  titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
  titulo.FieldByName("NUMERO_CONTA").SetValue(conta.FieldByName("NUMERO_CONTA").Value());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditIndiceExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  const Variant indice = titulo.FieldByName("CODIGO_INDICE").Value();
  titulo.FieldByName("DESCRICAO_INDICE")
      .SetValue(BuscaValor("korva_fin.indice", "descricao", "codigo_indice", "", indice));
  const Variant nacional = ValorConfig("moeda_nacional");
  if (indice.IsNullOrEmpty() || Numero(indice) == Numero(nacional)) return;
  data::Query cotacao;
  cotacao.Name = "Q_CotacaoDia";
  cotacao.SQL.SetText("SELECT /*PRG #4049*/ TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - R$ ' || "
                      "TO_CHAR(korva_fin.valor_indice(:INDICE, TRUNC(SYSDATE)), 'FM9999D00000') COTACAO FROM DUAL");
  cotacao.ParamByName("INDICE").SetValue(indice);
  cotacao.Open();
  titulo.FieldByName("COTACAO_DIA").SetValue(cotacao.FieldByName("COTACAO").Value());
}

void TF_Titulo_Receber_Novo_Detalhe::RG_OrigemClick(TObject* /*Sender*/) {
  ConfiguraEnvioAprovacao();
  data::Query& titulo = Titulo();
  if (RG_Origem->ItemIndex() == 1 && EmEdicao(titulo)) titulo.FieldByName("CODIGO_CLIENTE").Clear();
  for (TControl* controle : std::initializer_list<TControl*>{DBEditCliente, B_PesquisaCliente, DBEditEmpenho,
                                                             B_PesquisaEmpenho, DBEditBanco})
    controle->Enabled = true;
  DBEditBanco->Color = clWindow;
  B_PesquisaBanco->Visible = true;
  // The account number follows the bank.
  DBEditNumeroConta->Enabled = DBEditBanco->Enabled;
  DBEditNumeroConta->Color = DBEditBanco->Color;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditValorExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo) || titulo.FieldByName("ORIGEM").AsString() != "D") return;
  const double valor = titulo.FieldByName("VALOR").AsFloat();
  const auto metodo = [](const char* coluna) {
    const Variant valor = ValorConfig(coluna);
    return valor.IsNullOrEmpty() ? std::string() : UpperCase(valor.AsString());
  };
  // Under "METODO_C" the species' daily interest is an amount and its fine a percentage of the
  // value; under any other method the other way round.
  if (mora != 0) {
    titulo.FieldByName("MORA_DIARIA").SetAsFloat(metodo("calculo_mora") == "METODO_C" ? mora : valor * mora / 100);
    AlteraModoEdicao(DBEditMoraDiaria, false);
  } else {
    AlteraModoEdicao(DBEditMoraDiaria, true);
  }
  if (multa != 0) {
    titulo.FieldByName("MULTA").SetAsFloat(metodo("calculo_multa") == "METODO_C" ? valor * multa / 100 : multa);
    AlteraModoEdicao(DBEditMulta, false);
  } else {
    AlteraModoEdicao(DBEditMulta, true);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditDescontoEnter(TObject* /*Sender*/) {
  AlteraModoEdicao(DBEditDataDesconto, true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditDescontoExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (EmEdicao(titulo) && titulo.FieldByName("DESCONTO").IsNull()) titulo.FieldByName("DESCONTO").SetAsFloat(0);
  AjustaDataDesconto();
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto() {
  data::Query& titulo = Titulo();
  if (DBEditDesconto->Enabled && Numero(titulo.FieldByName("DESCONTO").Value()) != 0) return;
  if (DBEditDesconto->Enabled && EmEdicao(titulo)) titulo.FieldByName("DATA_DESCONTO").Clear();
  DBEditDataDesconto->ReadOnly = true;
  DBEditDataDesconto->TabStop = false;
  DBEditDataDesconto->Color = clMenu;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEditVencimentoOriginalExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (titulo.State() != data::dsInsert && gerou_parcela != 1) return;
  if (!EmEdicao(titulo)) titulo.Edit();
  titulo.FieldByName("DATA_VENCIMENTO").SetValue(titulo.FieldByName("DATA_VENCIMENTO_ORIGINAL").Value());
  DBEditVencimento->Enabled = false;
  if (DBEditIndice->CanFocus()) DBEditIndice->SetFocus();
}

}  // namespace korva::finance
