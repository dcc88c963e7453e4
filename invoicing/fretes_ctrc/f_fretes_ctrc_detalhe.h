#pragma once
// TF_Fretes_CTRC_Detalhe ("Detalhes Fretes"): the record editor of one road freight bill. Every
// bill control is bound to the freight-bill list's DS_Fretes (the list's Q_Fretes is the
// editor's MainTable) and the rules applied when the bill is stored are the list's. The editor
// fills a new bill's number and series, looks up parties, rural properties, vehicle, driver,
// carrier, towns, cargo nature, ICMS situation and CFOP, derives the CFOP from the states of
// sender and recipient, computes the freight, its ICMS and totals, inserts the standard
// observations, and keeps the notes the bill carries through TF_Frete_CTRC_Nota.
//
// The parts: building, showing and the lookups (f_fretes_ctrc_detalhe.cpp); the vehicle, the
// cargo nature and CFOP, the freight values, the observations and the carried notes
// (fretes_ctrc_detalhe_valores.cpp).
#include <optional>
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Fretes_CTRC_Detalhe, TF_DetailGrid2)

 public:
  // Owned by the freight-bill list, whose bill it edits.
  explicit TF_Fretes_CTRC_Detalhe(TComponent* owner);
  ~TF_Fretes_CTRC_Detalhe() override;

  TPageControl* PageControl1;
  TTabSheet* TabSheet1;  // "&CTRC"
  TTabSheet* TabSheet2;  // "Dados Adicionais"
  TTabSheet* TabSheet3;  // "&Nota Fiscal Transportada"

  // --- "&CTRC": bill ---
  TDBEdit* DBEdit1;      // key
  TDBEdit* DBEdit2;      // "N.° do CTRC"
  TDBEdit* DBEdit5;      // "Série"
  TDBEdit* DBDateEdit1;  // "Data de Emissão"
  TDBEdit* DBDateEdit2;  // "Data de Retorno"
  TDBEdit* DBDateEdit3;  // "Data Previsão Entrega"
  TDBRadioGroup* DBRadioGroup1;  // "Frete" (QUEMPAGA)
  TDBRadioGroup* DBRadioGroup2;  // "Tipo de Frete " (TIPO_PRECO)
  TDBRadioGroup* DBRadioGroup3;  // "Tipo Viagem"
  TDBRadioGroup* DBRadioGroup4;  // "Tipo Serviço"
  // --- sender ---
  TGroupBox* GroupBox1;
  TDBEdit* DBNumEdit6;
  TSpeedButton* b_Entidade_Remetente;
  TDBCheckBox* DBCheckBox1;  // "Pr. Rural"
  TDBEdit* DBEdit3;          // the sender's property
  TSpeedButton* B_PropriedadeRemet;
  TLabel* LabelNomeRemetente;
  TLabel* LabelEnderecoRemetente;
  TLabel* LabelCidadeRemetente;
  TLabel* LabelUFRemetente;
  TLabel* LabelCNPJRemetente;
  TLabel* LabelIERemetente;
  // --- recipient ---
  TGroupBox* GroupBox2;
  TDBEdit* DBNumEdit8;
  TSpeedButton* b_Entidade_Destinatario;
  TDBCheckBox* DBCheckBox2;
  TDBEdit* DBEdit4;
  TSpeedButton* B_PropriedadeDest;
  TLabel* LabelNomeDestinatario;
  TLabel* LabelCNPJDestinatario;
  TLabel* LabelIEDestinatario;
  TDBEdit* DBEdit25;  // ENDERECO_DESTINATARIO
  TDBEdit* DBEdit26;  // CIDADE_DESTINATARIO
  TDBEdit* DBEdit27;  // UF_DESTINATARIO
  // --- vehicle ---
  TGroupBox* GroupBox3;
  TDBEdit* DBEdit22;  // CODIGO_VEICULO
  TSpeedButton* b_veiculo;
  TDBEdit* DBEdit24;  // DESCRICAO_VEICULO
  TDBEdit* DBEdit13;  // "Marca"
  TDBEdit* DBEdit14;  // "Placa"
  TDBEdit* DBEdit9;   // "UF" (UF_PLACA_V)
  TSpeedButton* SpeedButton3;
  TDBEdit* DBEdit8;   // "Cidade" (ID_CIDADE_PLACA)
  TSpeedButton* b_Cidade_Veiculo;
  TLabel* LabelCidadePlaca;
  TLabel* LabelUFCidadePlaca;
  TDBEdit* DBEdit15;  // "Placa Carreta"
  TDBEdit* DBEdit7;   // "Transportadora"
  TSpeedButton* b_transportadora;
  TDBEdit* DBEdit16;  // RAZAO_SOCIAL_TRANSPORTADORA
  TDBEdit* DBEdit12;  // "Motorista"
  TSpeedButton* b_Motorista;
  TDBEdit* DBEdit17;  // NOME_MOTORISTA
  TDBEdit* DBEdit18;  // "Viagem"
  TSpeedButton* SpeedButton6;
  // --- freight composition ---
  TGroupBox* GroupBox4;
  TDBEdit* DBNumEdit7;  // "Preço Frete"
  TSpeedButton* B_Cidade_Destino;
  TLabel* LabelPrecoFrete;
  TLabel* LabelValorTonelada;  // "Valor / Tonelada"
  TDBEdit* DBNumEdit10;  // "Frete Peso/Vol"
  TDBEdit* DBNumEdit11;  // "Valor do Frete"
  TDBEdit* DBNumEdit12;  // "Sec/Cat"
  TDBEdit* DBNumEdit13;  // "Despesas"
  TDBEdit* DBNumEdit14;  // "Pedágio"
  TDBEdit* DBNumEdit15;  // "Outros"
  TDBEdit* DBNumEdit16;  // "Base de Cálculo"
  TDBEdit* DBNumEdit17;  // "Alíquota"
  TDBEdit* DBNumEdit18;  // "Valor do ICMS"
  TDBEdit* DBEdit23;     // "Sit. Trib. ICMS"
  TSpeedButton* bPesquisaSituacao;
  TDBEdit* DBNumEdit19;  // "Aliquota Red"
  TDBEdit* DBNumEdit22;  // "Total Prestação"
  TDBEdit* DBEdit10;     // "CFOP"
  TSpeedButton* b_buscaCFOP;
  // --- consignee ---
  TGroupBox* GroupBox5;
  TDBEdit* DBEdit28;
  TSpeedButton* b_entidadeConsignatario;
  TDBEdit* DBEdit29;  // NOME_CONSIGNATARIO
  TDBEdit* DBEdit30;  // CPF_CNPJ_CONSIGNATARIO
  TDBEdit* DBEdit31;  // RG_INSC_CONSIGNATARIO
  TDBEdit* DBEdit32;  // ENDERECO_CONSIGNATARIO
  TDBEdit* DBEdit33;  // CIDADE_CONSIGNATARIO
  TDBEdit* DBEdit34;  // UF_CONSIGNATARIO

  // --- "Dados Adicionais" ---
  TDBEdit* DBNumEdit20;  // "Local de Coleta"
  TSpeedButton* b_Cidade_Coleta;
  TLabel* LabelCidadeColeta;
  TLabel* LabelUFColeta;
  TDBEdit* DBNumEdit21;  // "Local da Entrega"
  TSpeedButton* b_Cidade_Entrega;
  TLabel* LabelCidadeEntrega;
  TLabel* LabelUFEntrega;
  TDBMemo* DBMemo1;  // "Observações"
  TButton* B_InsereObservacao;
  TButton* B_CondicoesEspeciais;
  TGroupBox* GroupBox6;  // "Seguradora"
  TDBEdit* DBEdit35;  // "Nr. RNTRC"
  TDBEdit* DBEdit36;  // "Seguradora"
  TDBEdit* DBEdit37;  // "Nr. Apólice"
  TDBEdit* DBEdit38;  // "Averbação"
  TDBLookupComboBox* DBLookupComboBox1;  // "Responsável Seguro"

  // --- "&Nota Fiscal Transportada" ---
  TGroupBox* GroupBox7;  // " Mercadoria Transportada "
  TDBEdit* DBNumEdit9;   // "Natureza da Carga"
  TSpeedButton* B_NaturezaCarga;
  TLabel* LabelNaturezaCarga;
  TDBEdit* DBNumEdit1;   // "Quantidade"
  TDBEdit* DBEdit19;     // "Espécie"
  TDBEdit* DBNumEdit2;   // "Peso (Kg)"
  TDBEdit* DBNumEdit3;   // "M³ / L"
  TDBEdit* DBNumEdit4;   // "Valor da Mercadoria"
  TDBLookupComboBox* DBLookupComboBox2;  // "Unidade Medida"
  TGroupBox* GroupBox8;  // "Dados Notas Fiscais Transportadas"
  TDBGrid* DBGrid1;
  TSpeedButton* b_AdicionaNota;
  TSpeedButton* b_AlteraNota;
  TSpeedButton* b_ExcluiNota;

  // --- data ---
  data::Query Q_NumeroCTRC;
  data::Query Q_Parametro_Categoria;
  data::Query Q_PrecoFrete;
  data::Query Q_NaturezaOperacaoFrete;
  data::Query Q_ProdutosTransportados;
  data::Query Q_ResponsavelSeguro;
  data::DataSource DS_ResponsavelSeguro;
  data::Query Q_UnidadeMedida;
  data::DataSource DS_UnidadeMedida;
  data::Query Q_FreteCTRCNota;
  data::UpdateSql UpdFreteCTRCNota;
  data::DataSource DS_Frete_CTRC_Nota;

  // --- state ---
  double Valor_Frete = 0;
  bool InicForm = true;
  Variant v_old_id_preco_frete;
  Variant v_old_natureza_carga;
  Variant v_new_natureza_carga;
  // The number the show proposed for the new bill (none for a bill being changed, or when the
  // company's settings number no bill): taken again under the lock as the bill is stored.
  std::optional<double> numeroProposto;

  void FormShow(TObject* Sender) override;
  // Lookups: each field's exit and its search button.
  void DBNumEdit6Exit(TObject* Sender);
  void DBNumEdit8Exit(TObject* Sender);
  void DBEdit28Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBNumEdit20Exit(TObject* Sender);
  void DBNumEdit21Exit(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void DBNumEdit9Exit(TObject* Sender);
  void DBNumEdit7Enter(TObject* Sender);
  void DBNumEdit7Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  void DBEdit23Exit(TObject* Sender);
  void DBDateEdit1Exit(TObject* Sender);
  void DBNumEdit11Enter(TObject* Sender);
  void DBNumEdit17Exit(TObject* Sender);
  void DBCheckBox1Click(TObject* Sender);
  void DBCheckBox2Click(TObject* Sender);
  void EscolhePropriedade(TObject* Sender);
  void B_InsereObservacaoClick(TObject* Sender);
  void B_CondicoesEspeciaisClick(TObject* Sender);
  void b_AdicionaNotaClick(TObject* Sender);
  void b_AlteraNotaClick(TObject* Sender);
  void b_ExcluiNotaClick(TObject* Sender);
  void Q_FreteCTRCNotaAfterInsert(data::DataSet& DataSet);
  void Q_FreteCTRCNotaBeforePost(data::DataSet& DataSet);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // The sums of the composition: base and total.
  void Calcula_Total();
  // The CFOP of the states of sender and recipient; false when a state or who pays is missing.
  bool Frete_Natureza_Operacao(int QuemPaga, const std::string& UFRemetente, const std::string& UFDestinatario);
  // True unlocks the vehicle fields, false locks them (the plate city stays editable).
  void HabilitaBotoesVeiculo(bool Habilita);
  // Reopens the bill's carried notes.
  void ReabreNotas();
  // The next bill number of the list's company as Q_NumeroCTRC gives it; none when the
  // company's settings number no bill.
  std::optional<double> ProximoNumeroCTRC();

  TF_Fretes_CTRC& Lista() const { return lista_; }
  data::Query& Frete() const;
  TF_Frete_CTRC_Nota* EditorNota() const { return editorNota_; }

 private:
  void construirCTRC();
  void construirDadosAdicionais();
  void construirNotaTransportada();
  void construirConsultas();
  // The search of a code field: writes the picked value and runs the field's exit.
  void Pesquisa(TDBEdit* campo, const Variant& valor, bool executaSaida = true);
  // The recipient's (or consignee's) address fields from its entity, when new or changed.
  bool EntidadeMudou(const std::string& campo) const;
  void MostraRemetente(const Variant& entidade);
  void MostraPropriedade(bool remetente);

  TF_Fretes_CTRC& lista_;
  TF_Frete_CTRC_Nota* editorNota_ = nullptr;
};

extern TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe;

}  // namespace korva::invoicing
